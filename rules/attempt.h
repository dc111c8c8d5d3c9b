// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace devinor::rules {

// How an attempt turn ended.
enum class AttemptOutcome {
    GoesOn,        // neither won nor at the limit: the game waits for the next attempt
    Won,           // "Bravo!!" was shown and dismissed, and a new game has begun
    SolutionShown, // the count reached TryLimit: the hidden code was shown, the game goes on
};

// The turn "Validation" runs: counts the attempt, reads the six peg boxes into Proposal,
// appends the scored line to the record, then congratulates and starts a new game on a win,
// or shows the hidden code when the count reaches TryLimit; says which.
AttemptOutcome PlayAttempt();

// Shows "Il fallait trouver: " and the hidden code; changes nothing.
void ShowSolution();

// The attempt number as a record line begins with it: right-aligned in a field of three,
// whole when longer ("  1", " 15", "100", "1000").
std::string AttemptNumberText(std::uint32_t attempt);

} // namespace devinor::rules
