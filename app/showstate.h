// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace devinor::app {

// The state the program was asked to open its window in, by whoever started it: maximised,
// minimised, or neither (on Windows, the show state of its start-up information; elsewhere
// always neither, the window manager's rules applying). Set before the window is first shown.
Qt::WindowStates RequestedShowState();

} // namespace devinor::app
