// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

class QTextBlock;

namespace devinor::controls {

// A multi-line text box with a maximum length, counted as the box keeps its text: every
// character is one, every line break two. The user's typing and pasting and the program's
// appended lines are all held within it; it is checked against the length at that moment, so
// it costs nothing proportional to the text.
//
// Lines are the text's logical lines (a line that wraps on screen is still one). A line break
// that ends the text opens no further line: "\nA\n" holds the lines "" and "A".
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    // 0, the starting value, is no limit.
    int MaxLength() const { return maxLength; }
    // Takes effect at once for whatever is typed, pasted, dropped, composed or appended next,
    // by whatever route: the text never grows past the limit. Text already longer stays.
    void SetMaxLength(int length);
    // Replaces the whole text as the program sets it, beyond the maximum length if need be
    // (a text may start longer than its limit allows).
    void SetText(const QString &text);
    // The text's length with line breaks counted as two.
    int Length() const;

    // Adds text as a new line after all others: in place of an empty last line, followed by a
    // line break; or after a line break when the last line holds text. What does not fit
    // within the maximum length is cut off. The box then scrolls to show it.
    void AddLine(const QString &text);

    // Lines added by AddLine carry the mark in force when they were added; lines typed, pasted
    // or dropped carry none. A line keeps its mark while it is edited; the mark lives in the
    // text itself, so no copy of the text is kept beside it.
    static constexpr int Unmarked = 0;
    int LineMark() const { return lineMark; }
    // The mark that lines added from now on carry, a positive number, or Unmarked.
    void SetLineMark(int mark) { lineMark = mark; }
    // Removes every line that carries mark, wherever it stands, each with its line break (the
    // last line, when no break follows it, loses only its text), in one edit.
    void DeleteLinesMarked(int mark);

signals:
    // Text was refused for want of room, all of it or its end, by whatever route it came; the
    // box beeps as it does.
    void InputRejected();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Room left for new text; a maximum length of 0 leaves it unbounded.
    int Room() const;
    // Beeps and says so: text was refused.
    void Reject();
    void DeleteBlock(const QTextBlock &block);
    // What of text arriving from outside fits in place of the selection: its longest beginning,
    // with its line breaks made ours, within the room left once the selection is gone. Every
    // route asks it before the text changes, so that nothing appears and vanishes again
    // (screen readers would hear both).
    QString Fitting(const QString &text) const;
    // The limit itself, held on the document whatever route its text changed by: takes back
    // from the end of the latest addition whatever grew the text past the limit.
    void HoldToMaxLength();

    int maxLength = 0;
    int lineMark = Unmarked;
    int knownLength = 0; // the length after the latest change
    int changeFrom = 0;  // where the latest change added text, in document positions
    int changeEnd = 0;
    bool holding = false;
};

// The cost of text in a maximum length: one per character, two per line break ("\n").
int LengthOf(const QString &text);

// The longest beginning of text that costs at most room (never half a line break).
QString CutToLength(const QString &text, int room);

} // namespace devinor::controls
