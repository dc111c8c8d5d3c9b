// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace devinor::app {

// The state the program was asked to open its window in, by whoever started it: maximised,
// minimised, or neither (on Windows, the show state of its start-up information; elsewhere
// always neither, the window manager's rules applying). Set before the window is first shown.
Qt::WindowStates RequestedShowState();

// The first state a Windows start-up show value asks for (the wShowWindow of the start-up
// information, numbered as Windows numbers its SW_ values: a shortcut's "Run: Minimised" sends
// SW_SHOWMINNOACTIVE, `start /max` SW_SHOWMAXIMIZED): every way of minimising opens the window
// minimised, SW_SHOWMAXIMIZED maximised, and the rest (hidden included: a game nobody could
// see or reach is of no use) as designed.
Qt::WindowStates ShowStateFor(unsigned showValue);

} // namespace devinor::app
