// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>
#include <string>

namespace devinor::rules {

class CodeSource;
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

// One game after another, played on the window it is given, with codes from the source it is
// given; both must outlive it. A game is ready when constructed: the constructor runs InitPlay,
// so the first code is drawn and the peg boxes' range set before anyone can play. Its state is
// read through the accessors and changed only by its own operations.
class Game
{
public:
    Game(WindowOperations &window, CodeSource &codes);
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // The code to find.
    const TCode &HiddenCode() const { return hiddenCode; }
    // The last validated proposal; all zero before the first.
    const TCode &Proposal() const { return proposal; }
    // Pegs per code (6).
    std::uint8_t PegCount() const { return pegCount; }
    // Colours, numbered 1 to ColourCount (7).
    std::uint8_t ColourCount() const { return colourCount; }
    // Attempts validated in the current game.
    std::uint32_t TryCount() const { return tryCount; }
    // The attempt at which the hidden code is shown (14).
    std::uint8_t TryLimit() const { return tryLimit; }

    // Starts a new game: sets the parameters, resets the attempt count, takes a new hidden code
    // from the code source and sets the peg boxes' range to 1..ColourCount. The last proposal,
    // the peg boxes' values and the record are left as they are.
    void InitPlay();

    // The turn "Validation" runs: counts the attempt, reads the six peg boxes into Proposal,
    // appends the scored line to the record, then congratulates and starts a new game on a
    // win, or shows the hidden code when the count reaches TryLimit.
    AttemptOutcome PlayAttempt();

    // Shows "Il fallait trouver: " and the hidden code; changes nothing.
    void ShowSolution() const;

private:
    WindowOperations &window;
    CodeSource &codes;
    TCode hiddenCode;
    TCode proposal;
    std::uint8_t pegCount = 0;
    std::uint8_t colourCount = 0;
    // Counted on 32 bits so that it never wraps in play: an attempt is never renumbered 0 and
    // the code is shown by itself only once per game.
    std::uint32_t tryCount = 0;
    std::uint8_t tryLimit = 0;
};

} // namespace devinor::rules
