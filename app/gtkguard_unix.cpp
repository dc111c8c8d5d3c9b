// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/gtkguard.h"

#include <cstdlib>

namespace devinor::app {

GtkKeptOffTheAccessibilityBus::GtkKeptOffTheAccessibilityBus()
{
    // In a session with no bus of its own (a bare startx, ssh -X), libdbus launches one as the
    // application object is made (Qt 6.8's platform theme connects to it there), and that bus
    // daemon would pass the switch on to every program started through it: there the switch is
    // not set, and GTK registers the program a second time.
    const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus)
        return;
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge.
    set = true;
    if (const char *value = std::getenv("NO_AT_BRIDGE"))
        found = value;
    setenv("NO_AT_BRIDGE", "1", 1);
}

GtkKeptOffTheAccessibilityBus::~GtkKeptOffTheAccessibilityBus()
{
    // GTK reads the switch once, when it starts; nobody else is to see it.
    if (!set)
        return;
    if (found)
        setenv("NO_AT_BRIDGE", found->c_str(), 1);
    else
        unsetenv("NO_AT_BRIDGE");
}

} // namespace devinor::app
