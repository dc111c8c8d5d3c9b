// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tmemo.h"

#include "controls/beep.h"
#include "controls/keys.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>

#include <algorithm>
#include <limits>

namespace devinor::controls {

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
    // The limit is held on the document itself, whatever route its text changed by: each
    // change reports where it added text, and what grew past the limit is taken back from the
    // end of that addition.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        changeFrom = from;
        changeEnd = from + added;
    });
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::HoldToMaxLength);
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
    knownLength = Length();
}

void TMemo::SetText(const QString &text)
{
    {
        const QScopedValueRollback guard(holding, true);
        setPlainText(text);
    }
    knownLength = Length();
}

void TMemo::HoldToMaxLength()
{
    const int length = Length();
    const int excess = std::min(length - maxLength, length - knownLength);
    if (maxLength <= 0 || holding || excess <= 0) {
        knownLength = length;
        return;
    }
    // The addition keeps its longest beginning that leaves out the excess, as any text that
    // arrives is cut; a break reads back as U+2029 and costs what "\n" does.
    QTextDocument *doc = document();
    const int from = std::max(changeFrom, 0);
    const int end = std::clamp(changeEnd, from, doc->characterCount() - 1);
    QTextCursor cut(doc);
    cut.setPosition(from);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    QString added = cut.selectedText();
    added.replace(QChar::ParagraphSeparator, u'\n');
    const QString kept = CutToLength(added, LengthOf(added) - excess);
    if (kept.size() < added.size()) {
        const QScopedValueRollback guard(holding, true);
        cut.setPosition(from + static_cast<int>(kept.size()));
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        Reject();
    }
    knownLength = Length();
}

int TMemo::Length() const
{
    // characterCount() holds the text and one separator per block, the last one included.
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

void TMemo::AddLine(const QString &text)
{
    QTextDocument *doc = document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    const bool lastLineEmpty = doc->lastBlock().length() == 1;
    const QString line = Normalized(text);
    const QString added = CutToLength(lastLineEmpty ? line + u'\n' : u'\n' + line, Room());
    cursor.insertText(added);
    setTextCursor(cursor); // which also scrolls the new line into view
    if (added.isEmpty())
        return;
    // The line stands in the last block, or in the one before when its break came too; both
    // are reached from the end, at no cost growing with the text.
    QTextBlock lineBlock = doc->lastBlock();
    if (added.endsWith(u'\n')) {
        lineBlock.setUserState(Unmarked);
        if (lastLineEmpty)
            lineBlock = lineBlock.previous();
    }
    lineBlock.setUserState(lineMark);
}

void TMemo::DeleteBlock(const QTextBlock &block)
{
    QTextCursor cursor(block);
    const QTextBlock next = block.next();
    // The block that stands in the deleted one's place keeps the mark it had.
    const int nextMark = next.isValid() ? next.userState() : Unmarked;
    if (next.isValid())
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.block().setUserState(nextMark);
}

void TMemo::DeleteLinesMarked(int mark)
{
    if (mark == Unmarked)
        return;
    // One edit however many lines go: the document lays itself out and tells the view and
    // screen readers of the change once, not once a line.
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (QTextBlock block = document()->lastBlock(); block.isValid();) {
        const QTextBlock previous = block.previous();
        if (block.userState() == mark)
            DeleteBlock(block);
        block = previous;
    }
    edit.endEditBlock();
}

void TMemo::Reject()
{
    Beep();
    emit InputRejected();
}

int TMemo::Room() const
{
    return maxLength > 0 ? maxLength - Length() : std::numeric_limits<int>::max() / 2;
}

QString TMemo::Fitting(const QString &text) const
{
    // A selection spanning blocks reads back with U+2029 for each break.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n');
    return CutToLength(Normalized(text), Room() + LengthOf(selected));
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n"); // with Shift too: every break starts a line
    else if (const QString text = TypedText(*event);
             !text.isEmpty() && !text.front().isNull() && text.front().category() != QChar::Other_Control)
        typed = text;
    if (typed.isEmpty()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key that does not fit is refused before it reaches the text, so that nothing appears
    // and vanishes again (screen readers would hear both); the document's own hold covers the
    // routes that come with no key.
    if (Fitting(typed) != typed) {
        Reject();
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
    // Composed text arrives as a keyboard would type it, one character after another: what
    // fits is taken, the rest is refused with a beep.
    const QString commit = Normalized(event->commitString());
    const QString fitting = Fitting(commit);
    if (fitting.size() == commit.size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    Reject();
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString text = Fitting(source->text());
    QTextCursor cursor = textCursor();
    if (text.isEmpty() && !cursor.hasSelection())
        return;
    cursor.insertText(text);
    setTextCursor(cursor);
}

} // namespace devinor::controls
