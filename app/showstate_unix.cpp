// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/showstate.h"

namespace devinor::app {

Qt::WindowStates RequestedShowState()
{
    // The desktop asks through the window manager, which applies its rule (openbox's
    // <maximized>, <iconic> …) to the window once it is mapped.
    return Qt::WindowNoState;
}

} // namespace devinor::app
