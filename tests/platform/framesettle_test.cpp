// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A window's close held back until its frames are answered, on the display it runs on: on
// Wayland with Qt before 6.8 the window goes only at the second update after the close, asked
// for once the first has come (the first may answer one frame while the next is still out);
// anywhere else it goes at once.
#include "platform/framesettle.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Counts the window's update requests, seen before any other filter of the window's sees them.
class UpdateCount : public QObject
{
public:
    int updates = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++updates;
        return false;
    }
};

TEST(FrameSettle, LetsAWindowCloseOnlyOnceItsFramesAreAnswered)
{
    QWidget window;
    window.resize(200, 100);
    int updatesAtClose = -1;
    UpdateCount count;
    new devinor::platform::FrameSettle(&window, [&] {
        updatesAtClose = count.updates;
        window.close();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // the first frames answered
    window.windowHandle()->installEventFilter(&count);

    window.close();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const bool held = QGuiApplication::platformName() == u"wayland";
#else
    const bool held = false;
#endif
    if (!held) {
        EXPECT_FALSE(window.isVisible()) << "closed at once";
        return;
    }
    EXPECT_TRUE(window.isVisible()) << "held until its frames are answered";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000));
    EXPECT_EQ(updatesAtClose, 2) << "let go at the second update after the close, not before";
}

} // namespace
