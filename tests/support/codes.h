// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <string_view>

// The code written as a string of digits, one per peg: "123456".
devinor::rules::TCode Code(std::string_view digits);
