// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::window {

// Why the window could not open here, in one line, or nothing when a display is at hand: the
// platform Qt is asked for (QT_QPA_PLATFORM), else X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY).
// Checked before Qt starts, which would otherwise abort with a message of many lines.
const char *MissingDisplay();

// Gives the application what the desktop knows it by: the name of its desktop entry and its
// icon, from the icon theme when installed there, else from the program's own images.
// Call once the application object exists.
void SetUpApplication();

} // namespace devinor::window
