// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/gamestate.h"

#include "rules/windowoperations.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace devinor::rules {

TCode HiddenCode;
TCode Proposal;
std::uint8_t PegCount = 0;
std::uint8_t ColourCount = 0;
std::uint32_t TryCount = 0;
std::uint8_t TryLimit = 0;

namespace {
std::mt19937 generator;
}

std::uint32_t ClockSeed()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % duration_cast<milliseconds>(days(1)).count());
}

void SeedGenerator(std::uint32_t seed)
{
    generator.seed(seed);
}

TCode DrawCode(std::uint8_t len, std::uint8_t range)
{
    TCode code;
    const int pegs = std::min<int>(len, TCode::Capacity);
    // The distribution maps the engine's output onto 1..range without modulo bias.
    std::uniform_int_distribution<int> colour(1, range);
    for (int i = 1; i <= pegs; ++i)
        code[i] = static_cast<std::uint8_t>(colour(generator));
    return code;
}

void InitPlay()
{
    SeedGenerator(ClockSeed());
    PegCount = 6;
    ColourCount = 7;
    TryCount = 0;
    TryLimit = static_cast<std::uint8_t>(2 * ColourCount);
    HiddenCode = DrawCode(PegCount, ColourCount);
    Window->SetPegRange(1, ColourCount);
}

} // namespace devinor::rules
