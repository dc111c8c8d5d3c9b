// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The window and its messages on a real X server, under a window manager or with none: what
// the offscreen platform cannot show (frames, activation, the X selection).
#include "platform/tbutton.h"
#include "platform/tmemo.h"
#include "platform/tspinedit.h"
#include "rules/gamestate.h"
#include "support/codes.h"
#include "support/mainwindow.h"
#include "support/modalcloser.h"
#include "support/typing.h"
#include "window/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::rules;
using namespace devinor::platform;
using namespace devinor::window;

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
    QTest::mouseClick(form->Aband, Qt::LeftButton);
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
        QTest::mouseClick(form->Aband, Qt::LeftButton);
        ASSERT_EQ(closer.seen.size(), 1u);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 5000))
        << "the window is not active after the message";
    form->Pion1->setText(QStringLiteral("25"));
    form->Pion2->setText(QStringLiteral("36"));
    QTest::keyClick(form->Aband, Qt::Key_Backtab, Qt::ShiftModifier); // to NewPlay
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form->Pion6);
    EXPECT_EQ(form->Pion6->selectedText(), form->Pion6->text());
    form->Pion1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Pion1, Qt::Key_Tab);
    EXPECT_EQ(form->Pion1->text(), QStringLiteral("7"));
    EXPECT_EQ(form->Pion2->selectedText(), QStringLiteral("36"));
}

TEST_F(OnX, HoldsTheRecordsLimitOnAMiddleClickPaste)
{
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
    HiddenCode = Code("777777");
    QTest::mouseClick(form->Valid, Qt::LeftButton);
    QApplication::clipboard()->setText(QString(300, u'x'), QClipboard::Selection);
    const QPoint end = form->Result->viewport()->rect().bottomRight() - QPoint(4, 4);
    QTest::mouseClick(form->Result->viewport(), Qt::MiddleButton, {}, end);
    EXPECT_EQ(form->Result->Length(), form->Result->MaxLength());
    QTest::mouseClick(form->Valid, Qt::LeftButton);
    EXPECT_EQ(form->Result->Line(form->Result->LineCount() - 1),
              QStringLiteral("  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
}

} // namespace
