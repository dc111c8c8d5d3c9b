#pragma once

class QKeyEvent;

// Whether a key press is a command (copy, paste, select all …) rather than typing: it is held
// with Ctrl, Alt or Meta. The controls filter what is typed and let commands through.
bool IsCommand(const QKeyEvent &event);
