// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/codesource.h"

#include <utility>

namespace devinor::rules {

ClockSeededCodes::ClockSeededCodes(std::function<std::uint32_t()> clock)
    : clock(std::move(clock))
{
}

TCode ClockSeededCodes::NewCode(std::uint8_t pegCount, std::uint8_t colourCount)
{
    generator.seed(clock());
    return DrawCode(generator, pegCount, colourCount);
}

} // namespace devinor::rules
