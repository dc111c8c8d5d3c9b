// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>
#include <string>

namespace devinor::rules {

// The attempt number as a record line begins with it: right-aligned in a field of three,
// whole when longer ("  1", " 15", "100", "1000").
std::string AttemptNumberText(std::uint32_t attempt);

// The first pegs entries of a code, each followed by two spaces: "1  2  7  7  7  3  ".
std::string PegsText(const TCode &code, int pegs);

} // namespace devinor::rules
