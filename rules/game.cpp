// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/game.h"

#include "rules/attempt.h"
#include "rules/draw.h"
#include "rules/scoring.h"
#include "rules/windowoperations.h"

namespace devinor::rules {

Game::Game(WindowOperations &window)
    : Window(window)
{
}

void Game::InitPlay()
{
    generator.seed(ClockSeed());
    PegCount = 6;
    ColourCount = 7;
    TryCount = 0;
    TryLimit = static_cast<std::uint8_t>(2 * ColourCount);
    HiddenCode = DrawCode(generator, PegCount, ColourCount);
    Window.SetPegRange(1, ColourCount);
}

AttemptOutcome Game::PlayAttempt()
{
    ++TryCount;
    for (int k = 1; k <= PegBoxCount; ++k)
        Proposal[k] = static_cast<std::uint8_t>(Window.ReadPeg(k)); // its low 8 bits
    Window.RaiseRecordLimit(100);
    const std::uint8_t blacks = CountBlacks(Proposal, HiddenCode, PegCount);
    const std::uint8_t whites = CountWhites(Proposal, HiddenCode, PegCount, ColourCount);
    AttemptOutcome outcome{AttemptNumberText(TryCount) + ": " + PegsText(Proposal, PegCount) + "  "
                           + std::to_string(blacks) + " noir(s) et " + std::to_string(whites) + " blanc(s)"};
    Window.AppendRecordLine(outcome.line);

    if (blacks == PegCount) {
        Window.ShowMessage("Bravo!!");
        InitPlay();
        outcome.end = TurnEnd::Won;
    } else if (TryCount == TryLimit) {
        ShowSolution();
        outcome.end = TurnEnd::SolutionShown;
    }
    return outcome;
}

void Game::ShowSolution() const
{
    Window.ShowMessage("Il fallait trouver: " + PegsText(HiddenCode, PegCount));
}

} // namespace devinor::rules
