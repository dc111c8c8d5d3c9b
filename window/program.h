// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::window {

// Gives the application what the desktop knows it by: the name of its desktop entry and its
// icon, from the icon theme when installed there, else from the program's own images.
// Call once the application object exists.
void SetUpApplication();

} // namespace devinor::window
