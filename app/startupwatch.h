// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace devinor::app {

// Watches Qt start, from just before the application object is made until Opened(). Qt chooses
// and connects to its platform exactly as for any Qt program; meanwhile its messages are held,
// and so is what libraries write straight to standard error (the X library writes there an X
// server's reason for refusing, the Wayland library why it found no socket), to be given back
// in order once the platform is up. When Qt cannot start any platform it was asked for, when
// the platform it started has no screen, or when a display keeps it waiting WaitLimitSeconds,
// the program ends with status 1 after one line saying why (startupfailure.h), having asked,
// only then and in its own process, what it needs to name the cause. Fatal warnings
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) end the watch at the first warning, so that Qt ends
// the program with the warning said, as it does for any program.
// One watch at a time. On Windows it watches nothing: there Qt's one platform is the desktop's.
class StartupWatch
{
public:
    // How long a display may take to let Qt connect: a slow one still gets the window.
    static constexpr int WaitLimitSeconds = 25;

    StartupWatch();
    ~StartupWatch();
    StartupWatch(const StartupWatch &) = delete;
    StartupWatch &operator=(const StartupWatch &) = delete;

    // The application object is made: ends the program if its platform has no screen, else
    // gives back what was held.
    void Opened();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace devinor::app
