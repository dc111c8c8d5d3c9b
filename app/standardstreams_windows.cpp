// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/standardstreams.h"

namespace devinor::app {

void MakeStandardStreamsSafe()
{}

} // namespace devinor::app
