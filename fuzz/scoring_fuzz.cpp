// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to scoring as two codes, a peg count and a colour count. Beyond what
// the sanitizers catch: blacks and whites never exceed the pegs compared, and both counts are
// the same whichever code is the proposal.
#include "rules/scoring.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace devinor::rules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 * TCode::Capacity + 2)
        return 0;
    TCode a, b;
    std::memcpy(a.entries.data(), data, TCode::Capacity);
    std::memcpy(b.entries.data(), data + TCode::Capacity, TCode::Capacity);
    const std::uint8_t n = data[2 * TCode::Capacity];
    const std::uint8_t c = data[2 * TCode::Capacity + 1];

    const int blacks = CountBlacks(a, b, n);
    const int whites = CountWhites(a, b, n, c);
    if (blacks + whites > std::min<int>(n, TCode::Capacity))
        std::abort();
    if (CountBlacks(b, a, n) != blacks || CountWhites(b, a, n, c) != whites)
        std::abort();
    return 0;
}
