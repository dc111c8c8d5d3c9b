// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The window and its messages on a real X server, under a window manager or with none: what
// the offscreen platform cannot show (frames, activation, the X selection).
#include "controls/framewatch.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/codes.h"
#include "support/mainwindow.h"
#include "support/modalcloser.h"
#include "support/typing.h"
#include "support/recordlines.h"
#include "window/layout.h"
#include "window/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::rules;
using namespace devinor::controls;
using namespace devinor::window;

namespace {
// Longer than every look a window takes at its frame once shown, with as much again for the
// window manager's answers: a state that holds this long holds for good. A check that nothing
// changes has no condition to wait for, so it waits this long.
constexpr int PastEveryLookMs = 2 * FrameWatch::LookIntervalMs * FrameWatch::LookCount;
} // namespace

namespace {

using OnX = MainWindowTest;
using UnderAWindowManager = OnX;

TEST_F(UnderAWindowManager, OpensAtItsPlaceWithItsOuterSizeFrameIncluded)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->windowHandle()->frameMargins().isNull(); }, 5000))
        << "the window manager never framed the window";
    const QRect designed(276, 117, 476, 480);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == designed; }, 5000));
    EXPECT_EQ(form->frameGeometry(), designed);
}

TEST_F(UnderAWindowManager, CentresEachMessageByItsFrameOverTheGame)
{
    ModalCloser closer(ModalCloser::Dismiss::Enter);
    QRect frame;
    closer.whileShown = [&] {
        QWidget *box = QApplication::activeModalWidget();
        EXPECT_EQ(box->windowHandle()->transientParent(), form->windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->windowHandle()->frameMargins().isNull(); }, 5000))
            << "the window manager never framed the message";
        // Centred once its frame is known; the window manager may place it first elsewhere.
        const QPointF screenCentre = QRectF(form->screen()->availableGeometry()).center();
        (void)QTest::qWaitFor([&] {
            return (QRectF(box->frameGeometry()).center() - screenCentre).manhattanLength() <= 1.0;
        }, 2000);
        frame = box->frameGeometry();
    };
    QTest::mouseClick(ui->Aband, Qt::LeftButton);
    ASSERT_EQ(closer.seen.size(), 1u);
    const QPointF screenCentre = QRectF(form->screen()->availableGeometry()).center();
    const QPointF boxCentre = QRectF(frame).center();
    EXPECT_LE((boxCentre - screenCentre).manhattanLength(), 1.0)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// After a message the window has the keyboard again: Tab selects a box's text, and leaving a
// box confines it.
TEST_F(OnX, TakesTheKeyboardBackWhenAMessageCloses)
{
    {
        ModalCloser closer(ModalCloser::Dismiss::Enter);
        QTest::mouseClick(ui->Aband, Qt::LeftButton);
        ASSERT_EQ(closer.seen.size(), 1u);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 5000))
        << "the window is not active after the message";
    EditorOf(ui->Pion1)->setText(QStringLiteral("25"));
    EditorOf(ui->Pion2)->setText(QStringLiteral("36"));
    QTest::keyClick(ui->Aband, Qt::Key_Backtab, Qt::ShiftModifier); // to NewPlay
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), ui->Pion6);
    EXPECT_EQ(EditorOf(ui->Pion6)->selectedText(), ui->Pion6->text());
    ui->Pion1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui->Pion1, Qt::Key_Tab);
    EXPECT_EQ(ui->Pion1->text(), QStringLiteral("7"));
    EXPECT_EQ(EditorOf(ui->Pion2)->selectedText(), QStringLiteral("36"));
}

TEST_F(OnX, HoldsTheRecordsLimitOnAMiddleClickPaste)
{
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
    QTest::mouseClick(ui->Valid, Qt::LeftButton);
    QApplication::clipboard()->setText(QString(300, u'x'), QClipboard::Selection);
    const QPoint end = ui->Result->viewport()->rect().bottomRight() - QPoint(4, 4);
    QTest::mouseClick(ui->Result->viewport(), Qt::MiddleButton, {}, end);
    EXPECT_EQ(ui->Result->Length(), ui->Result->MaxLength());
    QTest::mouseClick(ui->Valid, Qt::LeftButton);
    EXPECT_EQ(Line(*ui->Result, LineCount(*ui->Result) - 1),
              QStringLiteral("  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
}

// The title bar shows the whole caption of even the shortest message: the box is at least as
// wide as the caption in a bold face of the title bar's height and three of its buttons.
TEST_F(UnderAWindowManager, LeavesRoomForTheWholeCaptionOfAShortMessage)
{
    OpenHiding("111111");
    ModalCloser closer(ModalCloser::Dismiss::Enter);
    closer.whileShown = [&] {
        QWidget *box = QApplication::activeModalWidget();
        // Framed, title bar included: the manager may report a bare border first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->windowHandle()->frameMargins().top() > 2; }, 5000));
        const int titleBar = box->windowHandle()->frameMargins().top();
        QFont bold = box->font();
        bold.setBold(true);
        bold.setPixelSize(titleBar * 2 / 3);
        const int caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        EXPECT_GE(box->frameGeometry().width(), caption + 3 * titleBar)
            << "caption " << caption << ", title bar " << titleBar;
    };
    QTest::mouseClick(ui->Valid, Qt::LeftButton); // "Bravo!!"
    ASSERT_EQ(closer.seen.size(), 1u);
}

// The player maximises the window the moment it appears: it stays maximised.
TEST(UnderAWindowManagerAtFirstShowing, KeepsThePlayersMaximise)
{
    KnownCodes codes;
    TForm1 form(codes);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowMaximized); // through the window manager, as its button does
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, 5000));
    QTest::qWait(PastEveryLookMs);
    EXPECT_TRUE(form.isMaximized());
    EXPECT_GT(form.width(), MainWindowDesign.width);
}

// The controls stand at their designed places whatever the window's size.
void ExpectControlsAtTheirDesignedPlaces(const TForm1 &form)
{
    for (const ControlDesign &design : ControlsDesign) {
        const QWidget *control = form.findChild<QWidget *>(DesignText(design.field));
        ASSERT_TRUE(control);
        EXPECT_EQ(control->geometry(), QRect(form.Scale().Scaled(design.left), form.Scale().Scaled(design.top),
                                             form.Scale().Scaled(design.width), form.Scale().Scaled(design.height)))
            << DesignText(design.field).toStdString();
    }
}

TEST(UnderARuleThatMaximises, OpensMaximisedAndStaysSoWithTheControlsInPlace)
{
    KnownCodes codes;
    TForm1 form(codes);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, 5000)) << "the rule never applied";
    QTest::qWait(PastEveryLookMs);
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.frameGeometry().size(), form.screen()->availableGeometry().size());
    ExpectControlsAtTheirDesignedPlaces(form);
    EXPECT_FALSE(form.verticalScrollBar()->isVisible());
    EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
}

// A fault that undoes the rule one start in two is caught here all but once in 2^8.
TEST(UnderARuleThatMinimises, OpensMinimisedAtEveryStart)
{
    for (int start = 1; start <= 8; ++start) {
        KnownCodes codes;
        TForm1 form(codes);
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }, 5000)) << "start " << start;
        QTest::qWait(PastEveryLookMs);
        EXPECT_TRUE(form.isMinimized()) << "start " << start;
        EXPECT_FALSE(form.windowHandle()->isExposed()) << "start " << start;
    }
}

TEST(UnderARuleThatMinimises, StandsAtItsPlaceWithItsOuterSizeOnceRestored)
{
    KnownCodes codes;
    TForm1 form(codes);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }, 5000));
    form.setWindowState(Qt::WindowNoState); // as the task bar restores it
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect designed(276, 117, 476, 480);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() == designed; }, 5000));
    EXPECT_EQ(form.frameGeometry(), designed);
    EXPECT_FALSE(form.isMinimized());
}

} // namespace
