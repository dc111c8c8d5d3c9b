// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/draw.h"
#include "rules/game.h"
#include "support/fakewindow.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <set>
#include <vector>

using namespace devinor::rules;

namespace {

TEST(InitPlay, StartsAGameOfSixPegsInSevenColoursWithALimitOfFourteen)
{
    FakeWindow window;
    Game game(window);
    game.TryCount = 99;
    game.InitPlay();

    EXPECT_EQ(game.PegCount, 6);
    EXPECT_EQ(game.ColourCount, 7);
    EXPECT_EQ(game.TryCount, 0u);
    EXPECT_EQ(game.TryLimit, 14);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_GE(game.HiddenCode[i], 1) << "peg " << i;
        EXPECT_LE(game.HiddenCode[i], 7) << "peg " << i;
    }
}

TEST(InitPlay, PassesTheRangeOneToSevenAndLeavesProposalAndRecordAlone)
{
    FakeWindow window;
    Game game(window);
    game.Proposal = Code("765432");
    game.InitPlay();

    EXPECT_EQ(window.calls, std::vector<std::string>{"range 1..7"});
    EXPECT_EQ(game.Proposal, Code("765432"));
    EXPECT_EQ(window.reads, 0);
}

TEST(ClockSeed, IsTheTimeOfDayInMilliseconds)
{
    constexpr std::int64_t day = 24 * 60 * 60 * 1000;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count()
                     % day;
    const std::uint32_t seed = ClockSeed();
    EXPECT_LT(seed, day);
    // Taken right after the clock above: at most a second later, around midnight too.
    EXPECT_LT((seed - now + day) % day, 1000) << "seed " << seed << ", time of day " << now;
}

// Each game is drawn from the clock of its own start: games begun at different moments hide
// different codes (five games alike by chance: once in 7^24).
TEST(InitPlay, DrawsGamesStartedAtDifferentMomentsFromTheClock)
{
    FakeWindow window;
    Game game(window);
    std::set<std::array<std::uint8_t, TCode::Capacity>> codes;
    for (int started = 0; started < 5; ++started) {
        const std::uint32_t before = ClockSeed();
        while (ClockSeed() == before) {
        } // the clock moves on within a millisecond
        game.InitPlay();
        codes.insert(game.HiddenCode.entries);
    }
    EXPECT_GT(codes.size(), 1u) << "every game hides the same code";
}

TEST(DrawCode, FillsOnlyTheRequestedPegsAndStaysInRange)
{
    std::mt19937 generator(1);
    for (const int range : {1, 2, 7, 20, 255}) {
        for (int draw = 0; draw < 200; ++draw) {
            const TCode code = DrawCode(generator, 6, static_cast<std::uint8_t>(range));
            for (int i = 1; i <= 6; ++i) {
                ASSERT_GE(code[i], 1) << "range " << range;
                ASSERT_LE(code[i], range) << "range " << range;
            }
            for (int i = 7; i <= TCode::Capacity; ++i)
                ASSERT_EQ(code[i], 0) << "entry " << i << " past the pegs";
        }
    }
}

TEST(DrawCode, NeverWritesPastTheCodesCapacity)
{
    std::mt19937 generator(2);
    const TCode code = DrawCode(generator, 255, 7);
    for (int i = 1; i <= TCode::Capacity; ++i)
        EXPECT_GE(code[i], 1);
}

TEST(DrawCode, DrawsEveryColourAsOftenAtEveryPosition)
{
    // Fixed seed: the counts are the same on every run, so the bound cannot flake. With 6
    // degrees of freedom a chi-square above 22.46 would happen by chance once in 1000.
    std::mt19937 generator(20261215);
    constexpr int draws = 70000;
    std::array<std::array<int, 8>, 7> counts{};
    for (int d = 0; d < draws; ++d) {
        const TCode code = DrawCode(generator, 6, 7);
        for (int i = 1; i <= 6; ++i)
            ++counts[i][code[i]];
    }
    constexpr double expected = draws / 7.0;
    for (int i = 1; i <= 6; ++i) {
        double chiSquare = 0;
        for (int colour = 1; colour <= 7; ++colour) {
            const double deviation = counts[i][colour] - expected;
            chiSquare += deviation * deviation / expected;
        }
        EXPECT_LT(chiSquare, 22.46) << "position " << i;
    }
}

} // namespace
