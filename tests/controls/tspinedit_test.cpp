// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tspinedit.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtPlugin>

#include <gtest/gtest.h>

using namespace devinor::controls;

Q_IMPORT_PLUGIN(SideBySideArrowsPlugin)

namespace {

// A peg box with bounds 1..7 next to another field to move the focus to, in an active window.
class PegBox : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box = new TSpinEdit);
        layout->addWidget(other = new QLineEdit);
        edit = EditorOf(box);
        box->setLocale(QLocale::c());
        edit->setText(QStringLiteral("1"));
        box->SetRange(1, 7);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The box's text after the player enters it, selects its text and types keys.
    void TypeOver(const QString &keys)
    {
        edit->setText(QStringLiteral("1"));
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        TypeText(box, keys);
    }

    void LeaveBox() { other->setFocus(Qt::TabFocusReason); }

    QWidget window;
    TSpinEdit *box = nullptr;
    QLineEdit *edit = nullptr; // the box's line of text
    QLineEdit *other = nullptr;
};

struct Typing
{
    const char16_t *keys;
    const char16_t *text;
    int beeps;
};

TEST_F(PegBox, TakesDigitsSignsAndTheSeparatorFromTheKeyboardAndBeepsAtTheRest)
{
    const Typing cases[] = {
        {u"9", u"9", 0},      {u"+3", u"+3", 0},    {u"-07", u"-07", 0}, {u"3.5", u"3.5", 0},
        {u"a", u"1", 1},      {u"1a2", u"12", 1},   {u" 4", u"4", 1},    {u"$F", u"1", 2},
        {u"\u0663", u"1", 1}, {u"\uFF13", u"1", 1}, {u"3,5", u"35", 1},  {u"0x1", u"01", 1},
    };
    for (const Typing &t : cases) {
        QSignalSpy refused(box, &TSpinEdit::KeyRefused);
        TypeOver(QString::fromUtf16(t.keys));
        EXPECT_EQ(box->text(), QString::fromUtf16(t.text)) << QString::fromUtf16(t.keys).toStdString();
        EXPECT_EQ(refused.count(), t.beeps) << QString::fromUtf16(t.keys).toStdString();
    }
}

struct ModifiedKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t *keyText;
    const char16_t *text; // the box's text afterwards, from "3" with the cursor at its end
    int beeps;
};

TEST_F(PegBox, FiltersEveryKeyThatTypesWhateverIsHeldAndLetsItsShortcutsThrough)
{
    QApplication::clipboard()->setText(QStringLiteral("x5"));
    const ModifiedKey cases[] = {
        {Qt::Key_A, Qt::AltModifier, u"a", u"3", 1},
        {Qt::Key_B, Qt::MetaModifier, u"b", u"3", 1},
        {Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, u"C", u"3", 1},
        {Qt::Key_E, Qt::GroupSwitchModifier, u"€", u"3", 1}, // AltGr+E
        {Qt::Key_4, Qt::AltModifier, u"4", u"34", 0},        // a digit is a digit
        {Qt::Key_Minus, Qt::ShiftModifier | Qt::MetaModifier, u"-", u"3-", 0},
        {Qt::Key_A, Qt::ControlModifier, u"", u"3", 0},                     // select all
        {Qt::Key_V, Qt::ControlModifier, u"", u"3x5", 0},                   // paste, unfiltered
        {Qt::Key_Insert, Qt::ShiftModifier, u"", u"3x5", 0},                 // paste, unfiltered
        {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, u"Q", u"3", 0}, // types nothing
        {Qt::Key_Backspace, Qt::NoModifier, u"\b", u"", 0},
    };
    for (const ModifiedKey &k : cases) {
        edit->setText(QStringLiteral("3"));
        box->setFocus(Qt::OtherFocusReason);
        edit->end(false);
        QSignalSpy refused(box, &TSpinEdit::KeyRefused);
        QTest::sendKeyEvent(QTest::Press, box, k.key, QString::fromUtf16(k.keyText), k.modifiers);
        QTest::sendKeyEvent(QTest::Release, box, k.key, QString::fromUtf16(k.keyText), k.modifiers);
        const std::string what = QKeySequence(k.key | k.modifiers).toString().toStdString();
        EXPECT_EQ(box->text(), QString::fromUtf16(k.text)) << what;
        EXPECT_EQ(refused.count(), k.beeps) << what;
    }
    // Undo takes back the paste, a shortcut as well.
    edit->setText(QStringLiteral("3"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("3"));
}

TEST_F(PegBox, KeepsItsTextWhileItsContextMenuOrAnotherWindowHasTheKeyboard)
{
    TypeOver(QStringLiteral("9"));
    // The menu runs until closed: it is looked at, and closed, from the event loop it runs.
    QString textWithMenuOpen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            closer.stop();
            textWithMenuOpen = box->text();
            menu->close();
        }
    });
    closer.start(10);
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &menuRequest);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.isActive(); }));
    EXPECT_EQ(textWithMenuOpen, QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    EXPECT_EQ(box->text(), QStringLiteral("9"));

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(box->text(), QStringLiteral("9"));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(box->hasFocus());
    LeaveBox();
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

TEST_F(PegBox, TakesTheDecimalSeparatorOfItsLocale)
{
    box->setLocale(QLocale(QLocale::French, QLocale::France));
    TypeOver(QStringLiteral("3,5.2"));
    EXPECT_EQ(box->text(), QStringLiteral("3,52"));
}

TEST_F(PegBox, RefusesReturnWithABeepAndKeepsItsText)
{
    TypeOver(QStringLiteral("5"));
    QSignalSpy refused(box, &TSpinEdit::KeyRefused);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

TEST_F(PegBox, LetsPasteCutAndDropThroughUnfiltered)
{
    QApplication::clipboard()->setText(QStringLiteral("abc$"));
    TypeOver(QString());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("abc$"));
    EXPECT_EQ(box->Value(), 1);

    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc$"));

    // A drop goes, as Qt delivers it, to the widget under the pointer that takes drops.
    const QPoint middle = box->mapTo(&window, box->rect().center());
    QWidget *target = window.childAt(middle);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    ASSERT_NE(target, nullptr) << "the box takes no drop";
    QMimeData dragged;
    dragged.setText(QStringLiteral("x9"));
    const QPoint at = target->mapFrom(&window, middle);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(box->text(), QStringLiteral("x9"));
}

TEST_F(PegBox, SelectsItsTextWhenEnteredWithTab)
{
    edit->setText(QStringLiteral("+3"));
    LeaveBox();
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("+3"));
}

struct Leaving
{
    const char16_t *text;
    std::int32_t lo, hi;
    const char16_t *after;
    std::int32_t value;
};

TEST_F(PegBox, ConfinesAWholeNumberToItsBoundsWhenLeftAndKeepsAnythingElse)
{
    const Leaving cases[] = {
        {u"9", 1, 7, u"7", 7},     {u"0", 1, 7, u"1", 1},
        {u"-5", 1, 7, u"1", 1},    {u"$FF", 1, 7, u"7", 7},
        {u"+3", 1, 7, u"+3", 3},   {u"07", 1, 7, u"07", 7},
        {u"  4", 1, 7, u"  4", 4}, {u"", 1, 7, u"", 1},
        {u"+", 1, 7, u"+", 1},     {u"abc", 1, 7, u"abc", 1},
        {u"3.5", 1, 7, u"3.5", 1}, {u"2147483648", 1, 7, u"2147483648", 1},
        {u"9", 1, 1, u"9", 9},     {u"-2147483648", 1, 1, u"-2147483648", -2147483647 - 1},
    };
    for (const Leaving &c : cases) {
        box->SetRange(c.lo, c.hi);
        box->setFocus();
        edit->setText(QString::fromUtf16(c.text));
        LeaveBox();
        EXPECT_EQ(box->text(), QString::fromUtf16(c.after)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(box->Value(), c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(PegBox, ReadsWithoutChangingItsText)
{
    edit->setText(QStringLiteral("9"));
    EXPECT_EQ(box->Value(), 9);
    EXPECT_EQ(box->text(), QStringLiteral("9"));
}

TEST_F(PegBox, ChangesOnlyItsBoundsWhenTheRangeIsSet)
{
    edit->setText(QStringLiteral("12"));
    box->SetRange(1, 3);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(BoundsOf(box), std::make_pair(1, 3));
}

struct Stepping
{
    const char16_t *text;
    std::int32_t lo, hi;
    int key;
    const char16_t *after;
};

TEST_F(PegBox, StepsTheValueAsReadByOneWithinItsBounds)
{
    const Stepping cases[] = {
        {u"3", 1, 7, Qt::Key_Up, u"4"},
        {u"3", 1, 7, Qt::Key_Down, u"2"},
        {u"7", 1, 7, Qt::Key_Up, u"7"},
        {u"1", 1, 7, Qt::Key_Down, u"1"},
        {u"+3", 1, 7, Qt::Key_Up, u"4"},
        {u"07", 1, 7, Qt::Key_Down, u"6"},
        {u"abc", 1, 7, Qt::Key_Up, u"2"},
        {u"", 1, 7, Qt::Key_Down, u"1"},
        {u"9", 1, 7, Qt::Key_Up, u"7"},
        {u"9", 1, 7, Qt::Key_Down, u"7"},
        {u"1", 1, 1, Qt::Key_Up, u"2"},
        {u"1", 1, 1, Qt::Key_Down, u"0"},
        {u"2147483647", 1, 1, Qt::Key_Up, u"2147483647"},
    };
    for (const Stepping &s : cases) {
        box->SetRange(s.lo, s.hi);
        box->setFocus();
        edit->setText(QString::fromUtf16(s.text));
        QTest::keyClick(box, static_cast<Qt::Key>(s.key));
        EXPECT_EQ(box->text(), QString::fromUtf16(s.after))
            << QString::fromUtf16(s.text).toStdString() << (s.key == Qt::Key_Up ? " up" : " down");
    }
}

TEST_F(PegBox, StepsByItsArrowButtonsAfterTakingTheFocus)
{
    edit->setText(QStringLiteral("3"));
    LeaveBox();
    QTest::mouseClick(box, Qt::LeftButton, {}, ArrowOf(box, QStyle::SC_SpinBoxUp));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    QTest::mouseClick(box, Qt::LeftButton, {}, ArrowOf(box, QStyle::SC_SpinBoxDown));
    QTest::mouseClick(box, Qt::LeftButton, {}, ArrowOf(box, QStyle::SC_SpinBoxDown));
    EXPECT_EQ(box->text(), QStringLiteral("2"));
}

TEST_F(PegBox, RepeatsAHeldArrowAfter400msThenEvery100ms)
{
    edit->setText(QStringLiteral("1"));
    box->SetRange(1, 100);
    QElapsedTimer clock;
    std::vector<qint64> steps;
    QObject::connect(box, &TSpinEdit::Changed, [&] { steps.push_back(clock.elapsed()); });

    clock.start();
    QTest::mousePress(box, Qt::LeftButton, {}, ArrowOf(box, QStyle::SC_SpinBoxUp));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.size() >= 4; }, 5000));
    QTest::mouseRelease(box, Qt::LeftButton, {}, ArrowOf(box, QStyle::SC_SpinBoxUp));
    const std::size_t stepsAtRelease = steps.size();
    QTest::qWait(250); // two and a half repeat periods: long enough for a step that should not come

    EXPECT_EQ(steps.size(), stepsAtRelease) << "no step once released";
    EXPECT_LT(steps[0], 100) << "the press steps at once";
    // Qt's coarse timers keep within 5% of their interval, either way.
    EXPECT_GE(steps[1] - steps[0], 380);
    EXPECT_GE(steps[3] - steps[1], 190);
    EXPECT_EQ(box->text(), QString::number(1 + steps.size()));

    // The timing is the box's own under any style, and stays so when the desktop's palette
    // changes (the box's style is then made afresh).
    for (const bool paletteChanged : {false, true}) {
        if (paletteChanged) {
            QPalette changed = QApplication::palette();
            changed.setColor(QPalette::Window, Qt::darkGray);
            QApplication::setPalette(changed);
        }
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, box), 400);
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, box), 100);
    }
    QApplication::setPalette(QPalette());
}

// Under a style that sets a spin box's arrows side by side and widens it as it polishes it
// (as Qt 6.8's windows11 does), the box stays where and as large as it is placed, its arrows
// one above the other where side by side they leave the text no room.
TEST(PegBoxUnderAnyStyle, KeepsItsPlacedSizeAndRoomForTwoDigits)
{
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("SideBySideArrows"));
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("sidebysidearrows"));
    {
        QWidget window;
        window.resize(120, 60);
        auto *box = new TSpinEdit(&window);
        box->setGeometry(8, 8, 39, 21);
        box->SetRange(1, 7);
        box->SetValue(3);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        EXPECT_EQ(box->geometry(), QRect(8, 8, 39, 21));
        const QPoint up = ArrowOf(box, QStyle::SC_SpinBoxUp);
        const QPoint down = ArrowOf(box, QStyle::SC_SpinBoxDown);
        EXPECT_EQ(up.x(), down.x());
        EXPECT_LT(up.y(), down.y());
        EXPECT_GE(EditorOf(box)->width(), 2 * box->fontMetrics().horizontalAdvance(u'0'));
        QTest::mouseClick(box, Qt::LeftButton, {}, up);
        EXPECT_EQ(box->text(), QStringLiteral("4"));
        QTest::mouseClick(box, Qt::LeftButton, {}, down);
        QTest::mouseClick(box, Qt::LeftButton, {}, down);
        EXPECT_EQ(box->text(), QStringLiteral("2"));
    }
    QApplication::setStyle(previous);
}

} // namespace
