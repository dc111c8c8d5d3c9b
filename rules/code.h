// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace devinor::rules {

// The game's codes: six pegs, each one of seven colours numbered 1 to 7. The main window has
// one peg box per peg.
inline constexpr std::uint8_t GamePegs = 6;
inline constexpr std::uint8_t GameColours = 7;

// A code: up to 20 pegs, each a colour number, indexed from 1 as the players count them.
// Only the first PegCount entries carry meaning; the rest are zero and never read.
// Codes are plain values, copied whenever they are passed or returned.
struct TCode
{
    static constexpr int Capacity = 20;

    std::array<std::uint8_t, Capacity> entries{};

    std::uint8_t &operator[](int i) { return entries.at(static_cast<std::size_t>(i - 1)); }
    std::uint8_t operator[](int i) const { return entries.at(static_cast<std::size_t>(i - 1)); }

    bool operator==(const TCode &) const = default;
};

} // namespace devinor::rules
