// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/showstate.h"

namespace devinor::app {

namespace {
// Windows' own numbers (winuser.h), the same on every system this is built for.
enum ShowValue : unsigned {
    ShowMinimized = 2,   // SW_SHOWMINIMIZED
    ShowMaximized = 3,   // SW_SHOWMAXIMIZED, also SW_MAXIMIZE
    Minimize = 6,        // SW_MINIMIZE
    ShowMinNoActive = 7, // SW_SHOWMINNOACTIVE
    ForceMinimize = 11,  // SW_FORCEMINIMIZE
};
} // namespace

Qt::WindowStates ShowStateFor(unsigned showValue)
{
    switch (showValue) {
    case ShowMaximized:
        return Qt::WindowMaximized;
    case ShowMinimized:
    case Minimize:
    case ShowMinNoActive:
    case ForceMinimize:
        return Qt::WindowMinimized;
    default:
        return Qt::WindowNoState;
    }
}

} // namespace devinor::app
