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
    return ShowStateFor(startup.wShowWindow);
}

} // namespace devinor::app
