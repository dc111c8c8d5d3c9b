// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The state a shortcut or `start /max` asks the window to open in comes in the process's
// start-up information, which neither Qt nor every Windows-compatible system applies by itself.
#include "app/showstate.h"

#include <windows.h>

namespace devinor::app {

Qt::WindowStates RequestedShowState()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW))
        return Qt::WindowNoState;
    switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED: // also SW_MAXIMIZE
        return Qt::WindowMaximized;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return Qt::WindowMinimized;
    default:
        return Qt::WindowNoState;
    }
}

} // namespace devinor::app
