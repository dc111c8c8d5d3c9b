// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"

#include <cstdint>
#include <random>

namespace devinor::rules {

// A code whose first len entries (at most TCode::Capacity) are independent draws from
// generator, each uniform over 1..range. range must be at least 1.
TCode DrawCode(std::mt19937 &generator, std::uint8_t len, std::uint8_t range);

// Milliseconds since midnight UTC: what a new game seeds its generator with.
std::uint32_t ClockSeed();

} // namespace devinor::rules
