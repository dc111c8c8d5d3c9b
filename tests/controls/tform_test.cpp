// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/framewatch.h"
#include "controls/tform.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::controls;

namespace {

TEST(TForm, MainFormIsTheFirstFormStillAliveWhicheverCameAndWent)
{
    EXPECT_EQ(TForm::MainForm(), nullptr);
    auto first = std::make_unique<TForm>();
    auto second = std::make_unique<TForm>();
    EXPECT_EQ(TForm::MainForm(), first.get());
    first.reset();
    EXPECT_EQ(TForm::MainForm(), second.get());
    auto third = std::make_unique<TForm>();
    EXPECT_EQ(TForm::MainForm(), second.get());
    second.reset();
    EXPECT_EQ(TForm::MainForm(), third.get());
    third.reset();
    EXPECT_EQ(TForm::MainForm(), nullptr);
}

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

TEST_F(FrameWatchTest, StopsWhenTheWindowsStateChanges)
{
    watch->Start();
    ASSERT_TRUE(watch->Watching());
    window.setWindowState(Qt::WindowMaximized);
    // Within a few looks: a watch that went on would look for a whole second.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !watch->Watching(); }, 3 * FrameWatch::LookIntervalMs));
    const int looksThen = looks;
    QTest::qWait(4 * FrameWatch::LookIntervalMs);
    EXPECT_EQ(looks, looksThen);
}

} // namespace
