// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/applicationtitle.h"
#include "controls/showmessage.h"
#include "support/modalcloser.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace devinor::controls;

namespace {

TEST(ShowMessage, ShowsTheTextUnderTheApplicationTitleWithASingleOkAndNoIcon)
{
    ModalCloser closer;
    ShowMessage(nullptr, QStringLiteral("Il fallait trouver: 3  1  4  1  5  2  "));

    ASSERT_EQ(closer.seen.size(), 1u);
    const ModalCloser::Seen &box = closer.seen.front();
    EXPECT_EQ(box.caption, ApplicationTitle());
    EXPECT_EQ(box.text, QStringLiteral("Il fallait trouver: 3  1  4  1  5  2  "));
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(box.hasIcon);
    EXPECT_TRUE(box.applicationModal);
}

TEST(ShowMessage, WrapsALongTextWithinTheScreen)
{
    ModalCloser closer;
    ShowMessage(nullptr, QStringLiteral("Il fallait trouver: ").repeated(40));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_TRUE(closer.seen.front().labelWraps);
    EXPECT_LT(closer.seen.front().frame.width(),
              QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST(ShowMessage, ReturnsWhenDismissedByClickEnterOrEscape)
{
    for (const auto how :
         {ModalCloser::Dismiss::ClickOk, ModalCloser::Dismiss::Enter, ModalCloser::Dismiss::Escape}) {
        ModalCloser closer(how);
        ShowMessage(nullptr, QStringLiteral("Bravo!!"));
        EXPECT_EQ(closer.seen.size(), 1u);
    }
}

TEST(ShowMessage, StandsInTheMiddleOfTheScreen)
{
    ModalCloser closer;
    ShowMessage(nullptr, QStringLiteral("Bravo!!"));
    ASSERT_EQ(closer.seen.size(), 1u);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint boxCentre = closer.seen.front().frame.center();
    EXPECT_LE((boxCentre - screenCentre).manhattanLength(), 2);
}

} // namespace
