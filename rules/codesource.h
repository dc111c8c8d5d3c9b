// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"
#include "rules/draw.h"

#include <cstdint>
#include <functional>
#include <random>

namespace devinor::rules {

// Where a game's hidden codes come from: every new game asks its source for one.
class CodeSource
{
public:
    virtual ~CodeSource() = default;
    // A code whose first pegCount entries are colours in 1..colourCount.
    virtual TCode NewCode(std::uint8_t pegCount, std::uint8_t colourCount) = 0;
};

// The game's own source: before every code its generator is seeded again from a clock, so a
// game started at another moment hides another code, whatever came before.
class ClockSeededCodes final : public CodeSource
{
public:
    // clock gives each seed: ClockSeed, milliseconds since midnight, unless a test gives its own.
    explicit ClockSeededCodes(std::function<std::uint32_t()> clock = ClockSeed);
    TCode NewCode(std::uint8_t pegCount, std::uint8_t colourCount) override;

private:
    std::function<std::uint32_t()> clock;
    std::mt19937 generator;
};

} // namespace devinor::rules
