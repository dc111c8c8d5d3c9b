// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/framewatch.h"
#include "controls/tform.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::controls;

namespace {

// A window whose frame never becomes known, as on a display without a window manager.
class FrameWatchTest : public testing::Test
{
protected:
    FrameWatchTest()
        : watch(new FrameWatch(&window, [this] {
            ++looks;
            return false;
        }))
    {
        window.show();
    }

    // Starts the watch and waits until it has given up.
    void WatchUntilItGivesUp()
    {
        looks = 0;
        watch->Start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !watch->Watching(); }, 5000));
    }

    QWidget window;
    FrameWatch *watch;
    int looks = 0;
};

TEST_F(FrameWatchTest, LooksAFullCountAtEveryShowing)
{
    WatchUntilItGivesUp();
    EXPECT_GE(looks, FrameWatch::LookCount);
    WatchUntilItGivesUp();
    EXPECT_GE(looks, FrameWatch::LookCount) << "the count is not reset at the next showing";
}

// A frame that comes late is seen: the looks are spread over the watch's whole time, not spent
// at once (a coarse timer may come up to a twentieth early).
TEST_F(FrameWatchTest, SpreadsItsLooksOverItsWholeTime)
{
    QElapsedTimer watched;
    watched.start();
    WatchUntilItGivesUp();
    EXPECT_GE(watched.elapsed(), (FrameWatch::LookCount - 1) * FrameWatch::LookIntervalMs * 19 / 20);
}

TEST_F(FrameWatchTest, StopsOnceTheFrameIsKnown)
{
    bool known = false;
    int calls = 0;
    FrameWatch knownAfterThree(&window, [&] {
        ++calls;
        return known = calls >= 3;
    });
    knownAfterThree.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !knownAfterThree.Watching(); }, 5000));
    EXPECT_TRUE(known);
    QTest::qWait(4 * FrameWatch::LookIntervalMs);
    EXPECT_EQ(calls, 3);
}

// The form's own watch for its frame, which it starts and stops.
FrameWatch *WatchOf(const TForm &form)
{
    for (QObject *child : form.children())
        if (auto *watch = dynamic_cast<FrameWatch *>(child))
            return watch;
    return nullptr;
}

TEST(TForm, StopsLookingForItsFrameInAStateOfSomeoneElsesAndLooksAgainBackInTheNormalOne)
{
    // The offscreen platform draws no frame: the form looks for it as long as its watch lasts.
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    form.show();
    FrameWatch *watch = WatchOf(form);
    ASSERT_TRUE(watch);
    ASSERT_TRUE(watch->Watching());
    form.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(watch->Watching()) << "minimised";
    form.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(watch->Watching()) << "restored: the fit is still to be made";
    // Maximised, the size is the desktop's for good: nothing is looked for again.
    form.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(watch->Watching()) << "maximised";
    form.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(watch->Watching()) << "restored after the fit gave up";
}

} // namespace
