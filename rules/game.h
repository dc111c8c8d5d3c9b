// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>
#include <random>
#include <string>

namespace devinor::rules {

class WindowOperations;

// How an attempt turn ended.
enum class TurnEnd {
    GoesOn,        // neither won nor at the limit: the game waits for the next attempt
    Won,           // "Bravo!!" was shown and dismissed, and a new game has begun
    SolutionShown, // the count reached TryLimit: the hidden code was shown, the game goes on
};

// What an attempt turn did: the line it appended to the record, whole (the record may have cut
// it short), and how the turn ended.
struct AttemptOutcome
{
    std::string line;
    TurnEnd end = TurnEnd::GoesOn;
};

// One game after another, played on the window it is given, which must outlive it. All the
// state is zero until the first InitPlay; the window's owner starts the first game.
class Game
{
public:
    explicit Game(WindowOperations &window);
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    TCode HiddenCode;             // the code to find
    TCode Proposal;               // the last validated proposal
    std::uint8_t PegCount = 0;    // pegs per code (6)
    std::uint8_t ColourCount = 0; // colours, numbered 1 to ColourCount (7)
    // Attempts validated in the current game. Counted on 32 bits so that it never wraps in
    // play: an attempt is never renumbered 0 and the code is shown by itself only once per game.
    std::uint32_t TryCount = 0;
    std::uint8_t TryLimit = 0; // the attempt at which the hidden code is shown (14)

    // Starts a new game: re-seeds the generator from the clock, sets the parameters, resets the
    // attempt count, draws a new hidden code and sets the peg boxes' range to 1..ColourCount.
    // The last proposal, the peg boxes' values and the record are left as they are.
    void InitPlay();

    // The turn "Validation" runs: counts the attempt, reads the six peg boxes into Proposal,
    // appends the scored line to the record, then congratulates and starts a new game on a
    // win, or shows the hidden code when the count reaches TryLimit.
    AttemptOutcome PlayAttempt();

    // Shows "Il fallait trouver: " and the hidden code; changes nothing.
    void ShowSolution() const;

private:
    WindowOperations &Window;
    std::mt19937 generator;
};

} // namespace devinor::rules
