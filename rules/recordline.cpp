// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/recordline.h"

#include "rules/texts.h"

namespace devinor::rules {

std::string RecordLine(std::uint32_t attempt, const TCode &proposal, int pegs, int blacks, int whites)
{
    return AttemptNumberText(attempt) + ": " + PegsText(proposal, pegs) + "  " + std::to_string(blacks)
           + std::string(texts::BlacksAnd) + std::to_string(whites) + std::string(texts::Whites);
}

std::string AttemptNumberText(std::uint32_t attempt)
{
    std::string text = std::to_string(attempt);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::string PegsText(const TCode &code, int pegs)
{
    std::string text;
    for (int i = 1; i <= pegs; ++i)
        text += std::to_string(code[i]) + "  ";
    return text;
}

} // namespace devinor::rules
