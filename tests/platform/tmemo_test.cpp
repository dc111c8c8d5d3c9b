/*
 * Drives a text box by key presses, clipboard pastes and appended lines, and compares its whole
 * text with what its maximum length allows. A line break counts as two characters towards that
 * length, though it is a single "\n" in the text compared. The fixture gives each test a box that
 * is already over its limit, so tests that need room raise the limit first. The clipboard and the
 * beep count outlive a single test, so a test sets the clipboard before it pastes and compares
 * beeps with an earlier reading.
 */
#include "platform/beep.h"
#include "platform/tmemo.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include <gtest/gtest.h>

using namespace devinor::platform;

namespace {

using namespace std::literals;

// A record as the window starts it: one empty line, maximum length 1, shown and focused.
class Record : public testing::Test
{
protected:
    void SetUp() override
    {
        memo.SetText(QStringLiteral("\n"));
        // The one break already counts 2, so the text is above this limit from the start and still
        // stays.
        memo.SetMaxLength(1);
        memo.resize(433, 289);
        memo.show();
        memo.activateWindow();
        // A failure here ends the setup, and GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
        memo.setFocus();
    }

    void PutCursorAtEnd()
    {
        QTextCursor cursor = memo.textCursor();
        cursor.movePosition(QTextCursor::End);
        // textCursor() returns a copy, so moving it has no effect on the box until it is set back.
        memo.setTextCursor(cursor);
    }

    TMemo memo;
};

TEST_F(Record, CountsEveryLineBreakAsTwoCharacters)
{
    EXPECT_EQ(memo.Length(), 2);
    EXPECT_EQ(LengthOf(QStringLiteral("ab\ncd\n")), 8);
    // After "ab" one character of room is left, too little for a break, so the cut falls before
    // it. With 4 the break fits, and a negative length leaves nothing.
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 3), QStringLiteral("ab"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 4), QStringLiteral("ab\n"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 99), QStringLiteral("ab\ncd"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab"), -5), QString());
}

TEST_F(Record, TakesNoTypingPastingOrNewLineBeforeItsLimitIsRaised)
{
    const int before = BeepCount();
    TypeText(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\n"));
    // Three inputs are refused but the count rises by only 2, so one of them is silent.
    EXPECT_EQ(BeepCount() - before, 2);
}

struct Budget
{
    int maxLength;
    std::string_view action; // "type:<text>", "enter", "paste:<text>", "add:<line>"
    const char *text;        // the record's text afterwards
};

TEST_F(Record, HoldsTypingPastingAndAppendedLinesToItsMaximumLength)
{
    // Costs are counted from the 2 of the opening break. Pasting "ab\r\ncd" with room for 7 gives
    // 2 + 2 + 2 + 1, so "d" is lost. The scored line is 48 characters long: 2 + 48 + 2 = 52 keeps
    // its closing break, and 51 drops that break whole.
    const Budget cases[] = {
        {5, "type:abcd"sv, "\nabc"},            // 2 + 3 = 5
        {4, "enter"sv, "\n\n"},                 // a break costs 2
        {3, "enter"sv, "\n"},
        {5, "paste:ab\r\ncd"sv, "\nab"},        // cut before a break that no longer fits
        {6, "paste:ab\r\ncd"sv, "\nab\n"},
        {7, "paste:ab\r\ncd"sv, "\nab\nc"},
        {8, "paste:x\ry\u2029z"sv, "\nx\ny\n"},
        {7, "paste:ab\0cd"sv, "\nab"},          // a NUL ends pasted text
        {10, "add:L"sv, "\nL\n"},
        {5, "add:LINE"sv, "\nLIN"},
        {52, "add:  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"sv,
         "\n  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\n"},
        {51, "add:  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"sv,
         "\n  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"},
    };
    for (const Budget &b : cases) {
        memo.SetText(QStringLiteral("\n"));
        memo.SetMaxLength(b.maxLength);
        PutCursorAtEnd();
        const std::string_view action = b.action;
        // "enter" has no colon: find gives npos, adding 1 wraps to 0, and arg is the whole word,
        // which then serves only the failure message.
        const std::string_view arg = action.substr(action.find(':') + 1);
        // The size is passed so that the NUL inside "ab\0cd" reaches the clipboard and does not
        // end the string here.
        const QString argText = QString::fromUtf8(arg.data(), qsizetype(arg.size()));
        if (action.starts_with("type:")) {
            TypeText(&memo, argText);
        } else if (action == "enter") {
            QTest::keyClick(&memo, Qt::Key_Return);
        } else if (action.starts_with("paste:")) {
            QApplication::clipboard()->setText(argText);
            QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        } else {
            memo.AddLine(argText);
        }
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(b.text)) << b.maxLength << " " << argText.toStdString();
        EXPECT_LE(memo.Length(), std::max(2, b.maxLength)) << argText.toStdString();
    }
}

TEST_F(Record, FreesTheRoomOfTheSelectionTextReplaces)
{
    memo.SetText(QStringLiteral("\nabc"));
    memo.SetMaxLength(5);
    QTextCursor cursor = memo.textCursor();
    // A break is one cursor position although it costs 2, so 1 to 4 selects "abc". The text is
    // full at 5, and typing fits only because the selection's 3 are given back.
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    TypeText(&memo, QStringLiteral("xyz"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nxyz"));
}

TEST_F(Record, AppendsAfterThePlayersTextOnANewLine)
{
    memo.SetMaxLength(1000);
    PutCursorAtEnd();
    TypeText(&memo, QStringLiteral("mon essai"));
    memo.AddLine(QStringLiteral("A"));
    memo.AddLine(QStringLiteral("B"));
    // The last line holds text, so a break goes in front of each added line and none follows. On
    // an empty last line AddLine writes the text and then a break, as "add:L" shows above.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nmon essai\nA\nB"));
    EXPECT_EQ(memo.LineCount(), 4);
    EXPECT_EQ(memo.Line(3), QStringLiteral("B"));
    // Lines are numbered from 0, and a number past the end gives an empty string.
    EXPECT_EQ(memo.Line(4), QString());
}

TEST_F(Record, StartsEveryBreakAsANewLineWithShiftToo)
{
    memo.SetMaxLength(100);
    PutCursorAtEnd();
    TypeText(&memo, QStringLiteral("a"));
    // Qt's own editors turn Shift+Return into a separator inside the same paragraph, which would
    // not begin a new line of the record.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    TypeText(&memo, QStringLiteral("b"));
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(2), QStringLiteral("b"));
}

TEST_F(Record, CountsAWrappedLineOnce)
{
    memo.SetMaxLength(1000);
    memo.AddLine(QString(300, u'x'));
    // Lines of text are counted, not rows on screen. The empty line after the closing break is
    // left out.
    EXPECT_EQ(memo.LineCount(), 2);
    EXPECT_EQ(memo.Line(1).size(), 300);
}

struct Deletion
{
    const char *before;
    int line;
    const char *after;
};

TEST_F(Record, DeletesALineWithItsBreak)
{
    // Numbers outside the text, and the empty line after a last break, change nothing. Deleting an
    // unterminated last line leaves the break before it.
    const Deletion cases[] = {
        {"\nA\nB\n", 2, "\nA\n"},  {"\nA\nB\n", 1, "\nB\n"}, {"\nA\nB", 2, "\nA\n"},
        {"\nA\nB\n", 3, "\nA\nB\n"}, {"\nA\nB\n", -1, "\nA\nB\n"}, {"\nA\n", 0, "A\n"},
        {"", 0, ""},
    };
    for (const Deletion &d : cases) {
        memo.SetText(QString::fromUtf8(d.before));
        memo.DeleteLine(d.line);
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(d.after)) << d.before << " line " << d.line;
    }
}

TEST_F(Record, ScrollsToShowEachAppendedLine)
{
    memo.SetMaxLength(100000);
    for (int n = 1; n <= 60; ++n)
        memo.AddLine(QStringLiteral("ligne %1").arg(n));
    EXPECT_GT(memo.verticalScrollBar()->value(), 0);
    // Block 0 is the empty first line, so block 60 holds the sixtieth added line. An empty block
    // follows it.
    const QTextBlock last = memo.document()->findBlockByNumber(60);
    ASSERT_EQ(last.text(), QStringLiteral("ligne 60"));
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect(QTextCursor(last))));
}

} // namespace
