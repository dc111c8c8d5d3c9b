#include "tmemo.h"

#include "beep.h"
#include "keys.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

int LengthOf(const QString &text)
{
    return static_cast<int>(text.size() + text.count(u'\n'));
}

QString CutToLength(const QString &text, int room)
{
    qsizetype end = 0;
    for (int used = 0; end < text.size(); ++end) {
        used += text[end] == u'\n' ? 2 : 1;
        if (used > room)
            break;
    }
    return text.first(end);
}

namespace {
// Text as it arrives from outside, with its line breaks made ours. Text after a NUL is not
// text, as for any C string the clipboard hands over.
QString Normalized(QString text)
{
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0)
        text.truncate(nul);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}
} // namespace

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // An undo could take back the program's own lines, so there is none.
    setUndoRedoEnabled(false);
}

void TMemo::SetMaxLength(int length)
{
    maxLength = length;
}

int TMemo::Length() const
{
    // characterCount() holds the text and one separator per block, the last one included.
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int TMemo::LineCount() const
{
    const QTextDocument *doc = document();
    return doc->blockCount() - (doc->lastBlock().length() == 1 ? 1 : 0);
}

QString TMemo::Line(int k) const
{
    if (k < 0 || k >= LineCount())
        return {};
    return document()->findBlockByNumber(k).text();
}

void TMemo::AddLine(const QString &text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const bool lastLineEmpty = document()->lastBlock().length() == 1;
    const QString line = Normalized(text);
    const QString added = lastLineEmpty ? line + u'\n' : u'\n' + line;
    cursor.insertText(CutToLength(added, maxLength - Length()));
    setTextCursor(cursor); // which also scrolls the new line into view
}

void TMemo::DeleteLine(int k)
{
    if (k < 0 || k >= LineCount())
        return;
    const QTextBlock block = document()->findBlockByNumber(k);
    QTextCursor cursor(block);
    const QTextBlock next = block.next();
    if (next.isValid())
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

int TMemo::RoomReplacingSelection() const
{
    // A selection spanning blocks reads back with U+2029 for each break.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n');
    return maxLength - Length() + LengthOf(selected);
}

void TMemo::InsertWithinLimit(QString text)
{
    text = CutToLength(Normalized(text), RoomReplacingSelection());
    QTextCursor cursor = textCursor();
    if (text.isEmpty() && !cursor.hasSelection())
        return;
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n"); // with Shift too: every break starts a line
    else if (!IsCommand(*event) && !event->text().isEmpty()
             && !event->text().front().isNull() && event->text().front().category() != QChar::Other_Control)
        typed = event->text();
    if (typed.isEmpty()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (LengthOf(typed) > RoomReplacingSelection()) {
        Beep();
        return;
    }
    if (typed != u'\n') {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A plain break, also with Shift, where the editor would put a soft one inside the line.
    QTextCursor cursor = textCursor();
    cursor.insertBlock();
    setTextCursor(cursor);
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || LengthOf(Normalized(commit)) <= RoomReplacingSelection()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    Beep();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&withoutCommit);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        InsertWithinLimit(source->text());
}
