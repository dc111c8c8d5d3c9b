// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary UTF-16 text to the peg box's reader and its correction on leaving. Beyond
// what the sanitizers catch, a number read must read back the same once written in decimal,
// and leaving a box with bounds 1..7 either keeps the text or writes one of the bounds.
#include "controls/wholenumber.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace devinor::controls;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * 2);
    const QString text = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));

    if (const auto number = ParseWholeNumber(text)) {
        if (ParseWholeNumber(QString::number(*number)) != number)
            std::abort();
    }
    const QString after = TextAfterLeaving(text, 1, 7);
    if (after != text && after != QStringLiteral("1") && after != QStringLiteral("7"))
        std::abort();
    if (TextAfterLeaving(text, 1, 1) != text)
        std::abort();
    return 0;
}
