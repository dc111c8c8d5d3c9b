// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/displayexit.h"

namespace devinor::platform {

// On Windows, Qt's messages come through the main thread's own queue: nothing is left half-read.
void SettleDisplayBeforeExit()
{}

} // namespace devinor::platform
