#pragma once

#include <QPlainTextEdit>

// A multi-line text box with a maximum length, counted as the record keeps its text: every
// character is one, every line break two. The player's typing and pasting and the program's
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

    int MaxLength() const { return maxLength; }
    // Takes effect at once for whatever is typed, pasted or appended next.
    void SetMaxLength(int length);
    // The text's length with line breaks counted as two.
    int Length() const;

    int LineCount() const;
    QString Line(int k) const;
    // Adds text as a new line after all others: in place of an empty last line, followed by a
    // line break; or after a line break when the last line holds text. What does not fit
    // within the maximum length is cut off. The record then scrolls to show it.
    void AddLine(const QString &text);
    // Removes line k with its line break (the last line, when no break follows it, loses only
    // its text); nothing happens when there is no line k.
    void DeleteLine(int k);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Room left for new text once the selection it replaces is gone.
    int RoomReplacingSelection() const;
    // Inserts text at the cursor, cut to the room left.
    void InsertWithinLimit(QString text);

    int maxLength = 0;
};

// The cost of text in a maximum length: one per character, two per line break ("\n").
int LengthOf(const QString &text);

// The longest beginning of text that costs at most room (never half a line break).
QString CutToLength(const QString &text, int room);
