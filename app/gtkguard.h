// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace devinor::app {

// While it lives, keeps the GTK library that the desktop's platform theme may load (GNOME's)
// from registering the program on the accessibility bus a second time, as an application of
// the same name with no window; Qt's own registration, the one with the window, stays. GTK
// reads this from the environment when it starts, while the application object is made: make
// the guard just before and let it go just after. Gone, it gives the environment back as it
// found it, a value of the player's own included, so that no program the game's libraries
// start later inherits the switch. In a session with no D-Bus session bus it does nothing: the
// bus daemon that libdbus launches then, as the application object is made, would pass the
// switch on to every program started through that bus. No GTK on Windows.
class GtkKeptOffTheAccessibilityBus
{
public:
    GtkKeptOffTheAccessibilityBus();
    ~GtkKeptOffTheAccessibilityBus();
    GtkKeptOffTheAccessibilityBus(const GtkKeptOffTheAccessibilityBus &) = delete;
    GtkKeptOffTheAccessibilityBus &operator=(const GtkKeptOffTheAccessibilityBus &) = delete;

private:
    bool set = false;                 // the switch is set while the guard lives
    std::optional<std::string> found; // the switch as the program found it
};

} // namespace devinor::app
