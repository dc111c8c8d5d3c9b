// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>

namespace devinor::rules {

// Pegs of a right in colour and place against b, over the first n pegs (at most 20).
std::uint8_t CountBlacks(TCode a, TCode b, std::uint8_t n);

// Pegs of proposal a right in colour but not in place against hidden code b, over the first
// n pegs and the colours 1..c (each at most 20). A colour outside 1..c earns nothing, neither
// white nor a deduction, so the result is always 0..n and blacks plus whites never exceed n.
std::uint8_t CountWhites(TCode a, TCode b, std::uint8_t n, std::uint8_t c);

} // namespace devinor::rules
