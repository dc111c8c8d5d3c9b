// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tmemo.h"
#include "support/recordlines.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace devinor::controls;

namespace {

using namespace Qt::StringLiterals;

// A record as the window starts it: one empty line, maximum length 1, shown and focused.
class Record : public testing::Test
{
protected:
    void SetUp() override
    {
        memo.SetText(QStringLiteral("\n"));
        memo.SetMaxLength(1);
        memo.resize(433, 289);
        memo.show();
        memo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
        memo.setFocus();
    }

    void PutCursorAtEnd()
    {
        QTextCursor cursor = memo.textCursor();
        cursor.movePosition(QTextCursor::End);
        memo.setTextCursor(cursor);
    }

    TMemo memo;
};

TEST_F(Record, CountsEveryLineBreakAsTwoCharacters)
{
    EXPECT_EQ(memo.Length(), 2);
    EXPECT_EQ(LengthOf(QStringLiteral("ab\ncd\n")), 8);
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 3), QStringLiteral("ab"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 4), QStringLiteral("ab\n"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab\ncd"), 99), QStringLiteral("ab\ncd"));
    EXPECT_EQ(CutToLength(QStringLiteral("ab"), -5), QString());
}

TEST_F(Record, TakesNoTypingPastingOrNewLineBeforeItsLimitIsRaised)
{
    QSignalSpy refused(&memo, &TMemo::InputRejected);
    TypeText(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(refused.count(), 2);
}

TEST_F(Record, NeverLetsARefusedKeyIntoItsTextEvenForAMoment)
{
    // A key that enters and is taken out again would change the text twice, and screen
    // readers would speak both changes.
    int changes = 0;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo, [&] { ++changes; });
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_A, Qt::NoModifier},     {Qt::Key_A, Qt::ShiftModifier}, {Qt::Key_A, Qt::AltModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Return, Qt::ShiftModifier},
    };
    for (const auto &[key, modifiers] : keys) {
        PutCursorAtEnd();
        changes = 0;
        QSignalSpy refused(&memo, &TMemo::InputRejected);
        QTest::keyClick(&memo, key, modifiers);
        EXPECT_EQ(changes, 0) << "key " << key << " with modifiers " << modifiers;
        EXPECT_EQ(refused.count(), 1) << "key " << key << " with modifiers " << modifiers;
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("\n"));
    }
}

// At the edge of the room: a key one character too long is refused before it reaches the text,
// one that fits exactly goes in. A line break counts two characters.
TEST_F(Record, RefusesAKeyOneCharacterPastItsRoomAndTakesOneThatFitsExactly)
{
    struct Case
    {
        int room;
        Qt::Key key;
        bool taken;
    };
    const Case cases[] = {
        {0, Qt::Key_A, false},      {1, Qt::Key_A, true},       {1, Qt::Key_Return, false},
        {2, Qt::Key_Return, true},
    };
    for (const auto &[room, key, taken] : cases) {
        SCOPED_TRACE("room " + std::to_string(room) + ", key " + std::to_string(key));
        memo.SetText(QStringLiteral("\n"));
        memo.SetMaxLength(2 + room);
        PutCursorAtEnd();
        int changes = 0;
        const auto counting = QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo, [&] { ++changes; });
        QSignalSpy refused(&memo, &TMemo::InputRejected);
        QTest::keyClick(&memo, key);
        QObject::disconnect(counting);
        EXPECT_EQ(changes > 0, taken);
        EXPECT_EQ(refused.count(), taken ? 0 : 1);
        EXPECT_EQ(memo.Length(), taken ? 2 + room : 2);
    }
}

// What a player or the program does to the record, as a value a table can hold.
using Action = std::function<void(TMemo &)>;

Action Type(const QString &text)
{
    return [text](TMemo &memo) { TypeText(&memo, text); };
}

Action Enter()
{
    return [](TMemo &memo) { QTest::keyClick(&memo, Qt::Key_Return); };
}

Action Paste(const QString &text)
{
    return [text](TMemo &memo) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    };
}

Action Add(const QString &line)
{
    return [line](TMemo &memo) { memo.AddLine(line); };
}

struct Budget
{
    int maxLength;
    Action act;
    QString text; // the record's text afterwards
};

TEST_F(Record, HoldsTypingPastingAndAppendedLinesToItsMaximumLength)
{
    const QString attempt = QStringLiteral("  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)");
    const Budget cases[] = {
        {5, Type(u"abcd"_s), u"\nabc"_s}, // 2 + 3 = 5
        {4, Enter(), u"\n\n"_s},          // a break costs 2
        {3, Enter(), u"\n"_s},
        {5, Paste(u"ab\r\ncd"_s), u"\nab"_s}, // cut before a break that no longer fits
        {6, Paste(u"ab\r\ncd"_s), u"\nab\n"_s},
        {7, Paste(u"ab\r\ncd"_s), u"\nab\nc"_s},
        {8, Paste(u"x\ry\u2029z"_s), u"\nx\ny\n"_s},
        {7, Paste(u"ab\0cd"_s), u"\nab"_s}, // a NUL ends pasted text
        {10, Add(u"L"_s), u"\nL\n"_s},
        {5, Add(u"LINE"_s), u"\nLIN"_s},
        {52, Add(attempt), u"\n"_s + attempt + u"\n"_s},
        {51, Add(attempt), u"\n"_s + attempt},
    };
    for (const Budget &b : cases) {
        memo.SetText(QStringLiteral("\n"));
        memo.SetMaxLength(b.maxLength);
        PutCursorAtEnd();
        b.act(memo);
        EXPECT_EQ(memo.toPlainText(), b.text) << b.maxLength << " " << b.text.toStdString();
        EXPECT_LE(memo.Length(), std::max(2, b.maxLength)) << b.text.toStdString();
    }
}

TEST_F(Record, FreesTheRoomOfTheSelectionTextReplaces)
{
    memo.SetText(QStringLiteral("\nabc"));
    memo.SetMaxLength(5);
    QTextCursor cursor = memo.textCursor();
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
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nmon essai\nA\nB"));
    EXPECT_EQ(LineCount(memo), 4);
    EXPECT_EQ(Line(memo, 3), QStringLiteral("B"));
    EXPECT_EQ(Line(memo, 4), QString());
}

TEST_F(Record, StartsEveryBreakAsANewLineWithShiftToo)
{
    memo.SetMaxLength(100);
    PutCursorAtEnd();
    TypeText(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    TypeText(&memo, QStringLiteral("b"));
    EXPECT_EQ(LineCount(memo), 3);
    EXPECT_EQ(Line(memo, 2), QStringLiteral("b"));
}

TEST_F(Record, CountsAWrappedLineOnce)
{
    memo.SetMaxLength(1000);
    memo.AddLine(QString(300, u'x'));
    EXPECT_EQ(LineCount(memo), 2);
    EXPECT_EQ(Line(memo, 1).size(), 300);
}

struct Deletion
{
    const char *start;                              // the text set first, unmarked
    std::vector<std::pair<int, const char *>> adds; // then lines added, each with its mark
    int deleted;                                    // the mark whose lines go
    const char *after;
};

TEST_F(Record, DeletesTheLinesOfAMarkEachWithItsBreakWhereverTheyStand)
{
    const Deletion cases[] = {
        {"\n", {{1, "A"}, {2, "B"}}, 2, "\nA\n"},
        {"\n", {{1, "A"}, {2, "B"}}, 1, "\nB\n"},
        {"\n", {{1, "A"}, {2, "B"}, {1, "C"}}, 1, "\nB\n"},
        {"\nA", {{2, "B"}}, 2, "\nA\n"}, // the last line, no break after it: only its text
        {"\n", {{1, "A"}, {2, "B"}}, 3, "\nA\nB\n"},
        {"", {{1, ""}, {2, "A"}}, 1, "A\n"},
        {"\nnote\n", {{1, "A"}}, TMemo::Unmarked, "\nnote\nA\n"},
        {"", {}, 1, ""},
    };
    for (const Deletion &d : cases) {
        memo.SetMaxLength(0);
        memo.SetText(QString::fromUtf8(d.start));
        for (const auto &[mark, line] : d.adds) {
            memo.SetLineMark(mark);
            memo.AddLine(QString::fromUtf8(line));
        }
        memo.DeleteLinesMarked(d.deleted);
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(d.after)) << d.start << " mark " << d.deleted;
    }
}

TEST_F(Record, ScrollsToShowEachAppendedLine)
{
    memo.SetMaxLength(100000);
    for (int n = 1; n <= 60; ++n)
        memo.AddLine(QStringLiteral("ligne %1").arg(n));
    EXPECT_GT(memo.verticalScrollBar()->value(), 0);
    const QTextBlock last = memo.document()->findBlockByNumber(60);
    ASSERT_EQ(last.text(), QStringLiteral("ligne 60"));
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect(QTextCursor(last))));
}

} // namespace
