// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/gtkguard.h"

#include <cstdlib>

namespace devinor::app {

GtkKeptOffTheAccessibilityBus::GtkKeptOffTheAccessibilityBus()
{
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge.
    if (const char *value = std::getenv("NO_AT_BRIDGE"))
        found = value;
    setenv("NO_AT_BRIDGE", "1", 1);
}

GtkKeptOffTheAccessibilityBus::~GtkKeptOffTheAccessibilityBus()
{
    // GTK reads the switch once, when it starts; nobody else is to see it.
    if (found)
        setenv("NO_AT_BRIDGE", found->c_str(), 1);
    else
        unsetenv("NO_AT_BRIDGE");
}

} // namespace devinor::app
