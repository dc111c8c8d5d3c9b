// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>

namespace devinor::rules {

// The game in progress. There is always exactly one, from the main window's creation on;
// InitPlay starts it and every later one. All are zero until the first InitPlay.
extern TCode HiddenCode;         // the code to find
extern TCode Proposal;           // the last validated proposal
extern std::uint8_t PegCount;    // pegs per code (6)
extern std::uint8_t ColourCount; // colours, numbered 1 to ColourCount (7)
// Attempts validated in the current game. Counted on 32 bits so that it never wraps in play:
// an attempt is never renumbered 0 and the code is shown by itself only once per game.
extern std::uint32_t TryCount;
extern std::uint8_t TryLimit; // the attempt at which the hidden code is shown (14)

// Starts a new game: re-seeds the generator from the clock, sets the parameters, resets the
// attempt count, draws a new hidden code and sets the peg boxes' range to 1..ColourCount.
// The last proposal, the peg boxes' values and the record are left as they are.
void InitPlay();

// A code whose first len entries (at most TCode::Capacity) are independent draws, each
// uniform over 1..range. range must be at least 1.
TCode DrawCode(std::uint8_t len, std::uint8_t range);

// Milliseconds since midnight UTC: what InitPlay seeds the generator with.
std::uint32_t ClockSeed();

// Re-seeds the generator DrawCode draws from; InitPlay does this with ClockSeed().
void SeedGenerator(std::uint32_t seed);

} // namespace devinor::rules
