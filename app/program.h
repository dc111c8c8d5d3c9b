// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace devinor::app {

// Gives the application what the desktop knows it by, the name of its desktop entry. Call once
// the application object exists, before the window.
void SetUpApplication();

// What the window's first frame does not need: the application's icon and Qt's own texts in the
// desktop's language (the editors' context menus). Loading them costs milliseconds the player
// would otherwise wait for before seeing the window.
void CompleteSetUp();

// Runs CompleteSetUp once the window's first frame is on screen.
void CompleteSetUpOnceShown(QWidget *window);

} // namespace devinor::app
