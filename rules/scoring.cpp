// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/scoring.h"

#include <algorithm>
#include <array>

namespace devinor::rules {

namespace {
int PegsCompared(std::uint8_t n)
{
    return std::min<int>(n, TCode::Capacity);
}
} // namespace

std::uint8_t CountBlacks(TCode a, TCode b, std::uint8_t n)
{
    std::uint8_t count = 0;
    for (int i = 1; i <= PegsCompared(n); ++i)
        if (a[i] == b[i])
            ++count;
    return count;
}

std::uint8_t CountWhites(TCode a, TCode b, std::uint8_t n, std::uint8_t c)
{
    const int pegs = PegsCompared(n);
    const int colours = std::min<int>(c, TCode::Capacity);
    const auto counted = [colours](std::uint8_t colour) { return colour >= 1 && colour <= colours; };

    // Tallies indexed by colour number; entry 0 stays unused.
    std::array<std::uint8_t, TCode::Capacity + 1> P{};
    std::array<std::uint8_t, TCode::Capacity + 1> S{};
    for (int i = 1; i <= pegs; ++i)
        if (counted(a[i]))
            ++P[a[i]];
    for (int i = 1; i <= pegs; ++i)
        if (counted(b[i]))
            ++S[b[i]];

    int total = 0;
    for (int k = 1; k <= colours; ++k)
        total += std::min(P[k], S[k]);

    // Every black on a counted colour is also in total; blacks on other colours never were.
    int blacks = 0;
    for (int i = 1; i <= pegs; ++i)
        if (a[i] == b[i] && counted(a[i]))
            ++blacks;
    return static_cast<std::uint8_t>(total - blacks);
}

} // namespace devinor::rules
