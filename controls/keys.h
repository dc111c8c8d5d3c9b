// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QKeyEvent;

namespace devinor::controls {

// The text a key press types into an editor, or nothing when the press is a command. Commands
// are the shortcuts editors act on (select all, copy, cut, paste, undo, redo, the moves and
// deletions; Shift+Insert, Ctrl+Insert and Shift+Delete among them, as the desktop binds
// them), and keys held with Ctrl alone or Ctrl+Shift, which type nothing into an editor. Any
// other key types its text, whatever else is held: Alt, AltGr, Super or Meta, Shift.
QString TypedText(const QKeyEvent &event);

} // namespace devinor::controls
