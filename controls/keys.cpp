// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace devinor::controls {

namespace {
// The standard shortcuts a one-line or multi-line editor acts on.
constexpr QKeySequence::StandardKey EditorCommands[] = {QKeySequence::Copy,
                                                        QKeySequence::Cut,
                                                        QKeySequence::Paste,
                                                        QKeySequence::Undo,
                                                        QKeySequence::Redo,
                                                        QKeySequence::SelectAll,
                                                        QKeySequence::Delete,
                                                        QKeySequence::Backspace,
                                                        QKeySequence::DeleteStartOfWord,
                                                        QKeySequence::DeleteEndOfWord,
                                                        QKeySequence::DeleteEndOfLine,
                                                        QKeySequence::DeleteCompleteLine,
                                                        QKeySequence::Deselect,
                                                        QKeySequence::MoveToNextChar,
                                                        QKeySequence::MoveToPreviousChar,
                                                        QKeySequence::MoveToNextWord,
                                                        QKeySequence::MoveToPreviousWord,
                                                        QKeySequence::MoveToNextLine,
                                                        QKeySequence::MoveToPreviousLine,
                                                        QKeySequence::MoveToNextPage,
                                                        QKeySequence::MoveToPreviousPage,
                                                        QKeySequence::MoveToStartOfLine,
                                                        QKeySequence::MoveToEndOfLine,
                                                        QKeySequence::MoveToStartOfBlock,
                                                        QKeySequence::MoveToEndOfBlock,
                                                        QKeySequence::MoveToStartOfDocument,
                                                        QKeySequence::MoveToEndOfDocument,
                                                        QKeySequence::SelectNextChar,
                                                        QKeySequence::SelectPreviousChar,
                                                        QKeySequence::SelectNextWord,
                                                        QKeySequence::SelectPreviousWord,
                                                        QKeySequence::SelectNextLine,
                                                        QKeySequence::SelectPreviousLine,
                                                        QKeySequence::SelectNextPage,
                                                        QKeySequence::SelectPreviousPage,
                                                        QKeySequence::SelectStartOfLine,
                                                        QKeySequence::SelectEndOfLine,
                                                        QKeySequence::SelectStartOfBlock,
                                                        QKeySequence::SelectEndOfBlock,
                                                        QKeySequence::SelectStartOfDocument,
                                                        QKeySequence::SelectEndOfDocument};
} // namespace

QString TypedText(const QKeyEvent &event)
{
    const bool command = std::any_of(std::begin(EditorCommands), std::end(EditorCommands),
                                     [&event](QKeySequence::StandardKey key) { return event.matches(key); });
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (command || held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    return event.text();
}

} // namespace devinor::controls
