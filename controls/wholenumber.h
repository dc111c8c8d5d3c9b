// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace devinor::controls {

// The whole number a spin edit's text stands for: leading spaces, an optional "+" or "-", then
// decimal digits, or hexadecimal digits after "$", "0x" or "0X". Digits are ASCII only.
// Anything else (trailing characters included), or a value outside the signed 32-bit range,
// is not a whole number.
std::optional<std::int32_t> ParseWholeNumber(QStringView text);

// v brought within lo..hi, as a spin edit confines its value; equal bounds confine nothing.
std::int64_t ConfinedTo(std::int64_t v, std::int32_t lo, std::int32_t hi);

// The text a spin edit with bounds lo..hi shows once it loses the focus: a whole number beyond
// the bounds becomes the nearest bound, in plain decimal; a whole number within them keeps the
// user's writing ("+3", "07"); any other text stays as it is. Equal bounds confine nothing.
QString TextAfterLeaving(const QString &text, std::int32_t lo, std::int32_t hi);

// Whether a spin edit lets the user type c: an ASCII digit, a sign, the locale's decimal
// separator, or a control character other than Return (editing keys such as Backspace).
bool AcceptsTypedCharacter(QChar c, QChar decimalPoint);

} // namespace devinor::controls
