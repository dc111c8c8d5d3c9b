// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/attempt.h"

#include "rules/gamestate.h"
#include "rules/scoring.h"
#include "rules/windowoperations.h"

namespace devinor::rules {

namespace {
// The first PegCount entries of a code, each followed by two spaces.
std::string PegsText(const TCode &code)
{
    std::string text;
    for (int i = 1; i <= PegCount; ++i)
        text += std::to_string(code[i]) + "  ";
    return text;
}
} // namespace

std::string AttemptNumberText(std::uint32_t attempt)
{
    std::string text = std::to_string(attempt);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

AttemptOutcome PlayAttempt()
{
    ++TryCount;
    for (int k = 1; k <= PegBoxCount; ++k)
        Proposal[k] = static_cast<std::uint8_t>(Window->ReadPeg(k)); // its low 8 bits
    const std::string pegs = PegsText(Proposal);
    Window->RaiseRecordLimit(100);
    const std::uint8_t blacks = CountBlacks(Proposal, HiddenCode, PegCount);
    const std::string number = AttemptNumberText(TryCount);
    const std::uint8_t whites = CountWhites(Proposal, HiddenCode, PegCount, ColourCount);
    Window->AppendRecordLine(number + ": " + pegs + "  " + std::to_string(blacks) + " noir(s) et "
                             + std::to_string(whites) + " blanc(s)");

    if (blacks == PegCount) {
        Window->ShowMessage("Bravo!!");
        InitPlay();
        return AttemptOutcome::Won;
    }
    if (TryCount == TryLimit) {
        ShowSolution();
        return AttemptOutcome::SolutionShown;
    }
    return AttemptOutcome::GoesOn;
}

void ShowSolution()
{
    Window->ShowMessage("Il fallait trouver: " + PegsText(HiddenCode));
}

} // namespace devinor::rules
