// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/gtkguard.h"

namespace devinor::app {

GtkKeptOffTheAccessibilityBus::GtkKeptOffTheAccessibilityBus() = default;

GtkKeptOffTheAccessibilityBus::~GtkKeptOffTheAccessibilityBus() = default;

} // namespace devinor::app
