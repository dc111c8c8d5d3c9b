// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>
#include <string>

namespace devinor::rules {

// An attempt's line in the record: its number, the proposal's pegs and the score,
// "  3: 1  2  7  7  7  3    2 noir(s) et 1 blanc(s)".
std::string RecordLine(std::uint32_t attempt, const TCode &proposal, int pegs, int blacks, int whites);

// The attempt number as a record line begins with it: right-aligned in a field of three,
// whole when longer ("  1", " 15", "100", "1000").
std::string AttemptNumberText(std::uint32_t attempt);

// The first pegs entries of a code, each followed by two spaces: "1  2  7  7  7  3  ".
std::string PegsText(const TCode &code, int pegs);

} // namespace devinor::rules
