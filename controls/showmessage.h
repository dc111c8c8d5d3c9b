// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace devinor::controls {

// Shows text in a modal message box and returns once the user dismisses it. The box belongs to
// owner (none where it is null), so that desktops keep it over that window; it is centred on
// the screen, shows no icon, has the application title as caption, wraps a text too wide for
// it and a single "OK" that Enter, Escape and a click all press; no other window takes input
// meanwhile.
void ShowMessage(QWidget *owner, const QString &text);

} // namespace devinor::controls
