// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The floor Devinor's start-up is measured against: a plain Qt window holding the same
// thirteen stock controls (the window, a group box, four push buttons, six spin boxes and a
// plain-text box) at the same places, with nothing of the game.
class BareWindow : public QWidget
{
public:
    BareWindow();
};
