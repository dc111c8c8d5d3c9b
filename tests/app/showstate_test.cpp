// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/showstate.h"

#include <gtest/gtest.h>

using devinor::app::ShowStateFor;

TEST(ShowState, EveryWindowsShowValueOpensTheWindowAsItAsks)
{
    // Windows' SW_ values (winuser.h), every one a start-up information may carry.
    const struct
    {
        const char *name;
        unsigned value;
        Qt::WindowStates state;
    } table[] = {
        {"SW_HIDE", 0, Qt::WindowNoState},
        {"SW_SHOWNORMAL", 1, Qt::WindowNoState},
        {"SW_SHOWMINIMIZED (start /min)", 2, Qt::WindowMinimized},
        {"SW_SHOWMAXIMIZED (start /max, a shortcut's Maximised)", 3, Qt::WindowMaximized},
        {"SW_SHOWNOACTIVATE", 4, Qt::WindowNoState},
        {"SW_SHOW", 5, Qt::WindowNoState},
        {"SW_MINIMIZE", 6, Qt::WindowMinimized},
        {"SW_SHOWMINNOACTIVE (a shortcut's Minimised)", 7, Qt::WindowMinimized},
        {"SW_SHOWNA", 8, Qt::WindowNoState},
        {"SW_RESTORE", 9, Qt::WindowNoState},
        {"SW_SHOWDEFAULT", 10, Qt::WindowNoState},
        {"SW_FORCEMINIMIZE", 11, Qt::WindowMinimized},
        {"a value past SW_MAX", 12, Qt::WindowNoState},
        {"the largest value", 0xFFFF, Qt::WindowNoState},
    };
    for (const auto &row : table)
        EXPECT_EQ(ShowStateFor(row.value), row.state) << row.name;
}
