// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/game.h"

#include "rules/codesource.h"
#include "rules/recordline.h"
#include "rules/scoring.h"
#include "rules/texts.h"
#include "rules/windowoperations.h"

namespace devinor::rules {

Game::Game(WindowOperations &window, CodeSource &codes)
    : window(window)
    , codes(codes)
{
    InitPlay();
}

void Game::InitPlay()
{
    pegCount = GamePegs;
    colourCount = GameColours;
    tryCount = 0;
    tryLimit = static_cast<std::uint8_t>(2 * colourCount);
    hiddenCode = codes.NewCode(pegCount, colourCount);
    window.SetPegRange(1, colourCount);
}

AttemptOutcome Game::PlayAttempt()
{
    ++tryCount;
    for (int k = 1; k <= pegCount; ++k)
        proposal[k] = static_cast<std::uint8_t>(window.ReadPeg(k)); // its low 8 bits
    window.RaiseRecordLimit(100);
    const std::uint8_t blacks = CountBlacks(proposal, hiddenCode, pegCount);
    const std::uint8_t whites = CountWhites(proposal, hiddenCode, pegCount, colourCount);
    AttemptOutcome outcome{RecordLine(tryCount, proposal, pegCount, blacks, whites)};
    window.AppendRecordLine(outcome.line);

    if (blacks == pegCount) {
        window.ShowMessage(std::string(texts::Won));
        InitPlay();
        outcome.end = TurnEnd::Won;
    } else if (tryCount == tryLimit) {
        ShowSolution();
        outcome.end = TurnEnd::SolutionShown;
    }
    return outcome;
}

void Game::ShowSolution() const
{
    window.ShowMessage(std::string(texts::Solution) + PegsText(hiddenCode, pegCount));
}

} // namespace devinor::rules
