// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/draw.h"

#include <algorithm>
#include <chrono>

namespace devinor::rules {

std::uint32_t ClockSeed()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % duration_cast<milliseconds>(days(1)).count());
}

TCode DrawCode(std::mt19937 &generator, std::uint8_t len, std::uint8_t range)
{
    TCode code;
    const int pegs = std::min<int>(len, TCode::Capacity);
    // The distribution maps the engine's output onto 1..range without modulo bias.
    std::uniform_int_distribution<int> colour(1, range);
    for (int i = 1; i <= pegs; ++i)
        code[i] = static_cast<std::uint8_t>(colour(generator));
    return code;
}

} // namespace devinor::rules
