// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/designscale.h"

#include <gtest/gtest.h>

using namespace devinor::controls;

namespace {

// Peg box 1 as designed, the window's designed place and outer size, on screens of every kind:
// logical resolution, device pixel ratio and the window font's text heights.
TEST(DesignScale, StandsAsDesignedAt120GrowsAboveAndFollowsTheTextHeightBelow)
{
    struct Case
    {
        DesignScale scale;
        bool grows;
        QRect peg;
        QSize window;
        QPoint place;
        int font;
    };
    const Case cases[] = {
        {{120, 1, 16, 16}, true, {8, 32, 49, 26}, {476, 480}, {276, 117}, 13},
        // Grown by 1.2: the edges at 9.6, 38.4, 68.4 and 69.6, rounded.
        {{144, 1, 19, 16}, true, {10, 38, 58, 32}, {571, 576}, {276, 117}, 16},
        // 192 device pixels per inch: grown in logical pixels by 96 / 120, placed in device ones.
        {{96, 2, 12, 16}, true, {6, 26, 40, 20}, {381, 384}, {138, 59}, 10},
        {{120, 1.25, 16, 16}, true, {8, 32, 49, 26}, {476, 480}, {221, 94}, 13},
        // Below 120, the text height leads and the window keeps its designed size.
        {{96, 1, 12, 16}, false, {6, 24, 37, 20}, {476, 480}, {276, 117}, 10},
        {{72, 1.5, 9, 16}, false, {5, 18, 28, 15}, {476, 480}, {184, 78}, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.scale.pixelsPerInch << " ppi at a ratio of " << c.scale.devicePixelRatio);
        EXPECT_EQ(c.scale.Grows(), c.grows);
        EXPECT_EQ(c.scale.Placed(8, 32, 49, 26), c.peg);
        EXPECT_EQ(c.scale.WindowSize(476, 480), c.window);
        EXPECT_EQ(c.scale.WindowPosition(276, 117), c.place);
        EXPECT_EQ(c.scale.Scaled(DesignScale::DesignFontHeight), c.font);
    }
}

TEST(DesignScale, KeepsControlsThatTouchInTheDesignTouchingAtEveryGrownResolution)
{
    for (int ppi = 120; ppi <= 288; ++ppi) {
        const DesignScale scale{ppi, 1, 16, 16};
        for (int left = 0; left <= 480; ++left) {
            for (int width = 1; width <= 60; ++width) {
                const QRect first = scale.Placed(left, left, width, width);
                const QRect next = scale.Placed(left + width, left + width, 10, 10);
                if (first.right() + 1 != next.left() || first.bottom() + 1 != next.top())
                    FAIL() << ppi << " ppi: " << width << " designed pixels from " << left << " end at "
                           << first.right() << ", the next control starts at " << next.left();
            }
        }
    }
}

TEST(DesignScale, GivesTheWindowFontItsHeightAtAnyResolution)
{
    const std::pair<int, int> cases[] = {{120, 13}, {96, 10}, {144, 16}, {72, 8}, {192, 21}, {240, 26}};
    for (const auto &[ppi, height] : cases)
        EXPECT_EQ(DesignScale::WindowFontHeight(ppi), height) << ppi;
}

} // namespace
