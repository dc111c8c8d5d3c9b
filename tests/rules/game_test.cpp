// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/codesource.h"
#include "rules/draw.h"
#include "rules/game.h"
#include "rules/recordline.h"
#include "support/codes.h"
#include "support/fakewindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>
#include <vector>

using namespace devinor::rules;

namespace {

// Made, a game is ready: its first code drawn, its range set, nothing read nor written.
TEST(Game, IsReadyToPlayOnceMade)
{
    FakeWindow window;
    KnownCodes codes("314152");
    const Game game(window, codes);

    EXPECT_EQ(game.PegCount(), 6);
    EXPECT_EQ(game.ColourCount(), 7);
    EXPECT_EQ(game.TryCount(), 0u);
    EXPECT_EQ(game.TryLimit(), 14);
    EXPECT_EQ(game.HiddenCode(), Code("314152"));
    EXPECT_EQ(game.Proposal(), TCode{});
    EXPECT_EQ(codes.given, 1);
    EXPECT_EQ(window.calls, std::vector<std::string>{"range 1..7"});
    EXPECT_EQ(window.reads, 0);
}

// Made and played at once, a game plays a real first game: a wrong attempt is scored against
// the drawn code, not taken for a win against an empty one.
TEST(Game, PlaysARealFirstGameWithNoOtherCall)
{
    FakeWindow window;
    ClockSeededCodes codes;
    Game game(window, codes);
    TCode wrong = game.HiddenCode();
    wrong[1] = static_cast<std::uint8_t>(wrong[1] % 7 + 1);
    window.Propose(wrong);
    EXPECT_EQ(game.PlayAttempt().end, TurnEnd::GoesOn);
    EXPECT_EQ(game.TryCount(), 1u);
    EXPECT_TRUE(window.messages.empty());
    window.Propose(game.HiddenCode());
    EXPECT_EQ(game.PlayAttempt().end, TurnEnd::Won);
}

TEST(InitPlay, StartsANewGameWithANewCodeAndTheRangeOneToSevenLeavingProposalAndRecordAlone)
{
    FakeWindow window;
    KnownCodes codes("127773");
    Game game(window, codes);
    window.Propose("765432");
    game.PlayAttempt();
    game.PlayAttempt();
    window.calls.clear();
    codes.Hide("222222");
    game.InitPlay();

    EXPECT_EQ(window.calls, std::vector<std::string>{"range 1..7"});
    EXPECT_EQ(game.TryCount(), 0u);
    EXPECT_EQ(game.HiddenCode(), Code("222222"));
    EXPECT_EQ(game.Proposal(), Code("765432"));
    EXPECT_EQ(window.record.size(), 2u);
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

// Every code is drawn from a generator seeded anew from the clock: the same moment gives the
// same code whatever came before, and each code is the generator's first draw from that seed.
// A generator seeded once, or never, would give the second game another code at the same
// moment, and every launch the same first code.
TEST(ClockSeededCodes, DrawsEachCodeFromAGeneratorSeededAnewFromTheClock)
{
    std::vector<std::uint32_t> moments{42, 42, 86'399'999, 0, 42};
    std::size_t next = 0;
    ClockSeededCodes codes([&] { return moments.at(next++); });
    for (const std::uint32_t moment : moments) {
        std::mt19937 seeded(moment);
        EXPECT_EQ(codes.NewCode(6, 7), DrawCode(seeded, 6, 7)) << "at " << moment;
    }
    EXPECT_EQ(next, moments.size()) << "the clock was not read once per code";
}

// By default the source reads the time of day: each code is drawn from a moment between the
// clock readings around it, and games begun at different moments hide different codes (five
// games alike by chance: once in 7^24).
TEST(ClockSeededCodes, ReadsTheTimeOfDayByDefault)
{
    ClockSeededCodes codes;
    std::vector<TCode> drawn;
    while (drawn.size() < 5) {
        const std::uint32_t before = ClockSeed();
        const TCode code = codes.NewCode(6, 7);
        const std::uint32_t after = ClockSeed();
        if (after < before)
            continue; // midnight passed in between
        bool fromTheClock = false;
        for (std::uint32_t moment = before; moment <= after && !fromTheClock; ++moment) {
            std::mt19937 seeded(moment);
            fromTheClock = DrawCode(seeded, 6, 7) == code;
        }
        EXPECT_TRUE(fromTheClock) << "not drawn from a moment between " << before << " and " << after;
        drawn.push_back(code);
        while (ClockSeed() == after) {
        } // the clock moves on within a millisecond
    }
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const TCode &c) { return c != drawn.front(); }))
        << "every game hides the same code";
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

// A game in progress against a known hidden code, with a fresh recording window.
class AttemptTurn : public testing::Test
{
protected:
    void SetUp() override { window.calls.clear(); }

    // Plays wrong attempts until TryCount reaches count.
    void PlayWrongUntil(std::uint32_t count)
    {
        window.Propose("111111");
        while (game.TryCount() < count)
            game.PlayAttempt();
        window.calls.clear();
        window.record.clear();
        window.messages.clear();
    }

    FakeWindow window;
    KnownCodes codes{"127773"};
    Game game{window, codes};
};

TEST_F(AttemptTurn, WritesTheScoredLineExactToTheSpace)
{
    PlayWrongUntil(2);
    window.reads = 0;
    window.Propose("123456");
    const AttemptOutcome outcome = game.PlayAttempt();

    EXPECT_EQ(window.calls, (std::vector<std::string>{
                                "raise 100", "append   3: 1  2  3  4  5  6    2 noir(s) et 1 blanc(s)"}));
    EXPECT_EQ(outcome.line, "  3: 1  2  3  4  5  6    2 noir(s) et 1 blanc(s)");
    EXPECT_EQ(outcome.end, TurnEnd::GoesOn);
    EXPECT_EQ(game.Proposal(), Code("123456"));
    EXPECT_EQ(window.reads, 6);
}

TEST_F(AttemptTurn, NumbersAttemptsRightAlignedInAFieldOfThree)
{
    const std::pair<std::uint32_t, const char *> cases[] = {
        {1, "  1: "}, {9, "  9: "}, {15, " 15: "}, {99, " 99: "}, {100, "100: "}, {255, "255: "}, {256, "256: "},
        {1000, "1000: "},
    };
    window.Propose("111111");
    for (const auto &[attempt, start] : cases) {
        while (game.TryCount() < attempt - 1)
            game.PlayAttempt();
        game.PlayAttempt();
        EXPECT_EQ(game.TryCount(), attempt);
        EXPECT_EQ(window.record.back().rfind(start, 0), 0u) << window.record.back();
    }
}

TEST_F(AttemptTurn, ShowsTheCodeAfterTheLineOfAWrongFourteenthAttemptAndKeepsTheGame)
{
    PlayWrongUntil(13);
    window.Propose("123456");
    EXPECT_EQ(game.PlayAttempt().end, TurnEnd::SolutionShown);

    ASSERT_EQ(window.calls.size(), 3u);
    EXPECT_EQ(window.calls[1].rfind("append  14: ", 0), 0u);
    EXPECT_EQ(window.calls[2], "message Il fallait trouver: 1  2  7  7  7  3  ");
    EXPECT_EQ(game.TryCount(), 14u);
    EXPECT_EQ(game.HiddenCode(), Code("127773"));
}

TEST_F(AttemptTurn, ShowsTheCodeByItselfOnlyOncePerGame)
{
    PlayWrongUntil(14);
    window.Propose("111111");
    for (int attempt = 15; attempt <= 300; ++attempt)
        game.PlayAttempt();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.record.size(), 286u);
    EXPECT_EQ(window.record.back().rfind("300: ", 0), 0u);
}

TEST_F(AttemptTurn, WinsAtAnyAttemptThenStartsANewGameOnceBravoIsDismissed)
{
    for (const std::uint32_t attempt : {1u, 13u, 14u, 15u, 256u}) {
        game.InitPlay();
        PlayWrongUntil(attempt - 1);
        std::uint32_t countWhileShown = 0;
        window.whileMessageShown = [&](const std::string &) { countWhileShown = game.TryCount(); };
        window.Propose("127773");
        EXPECT_EQ(game.PlayAttempt().end, TurnEnd::Won) << "attempt " << attempt;

        ASSERT_EQ(window.calls.size(), 4u) << "attempt " << attempt;
        EXPECT_EQ(window.calls[0], "raise 100");
        EXPECT_EQ(window.calls[1],
                  "append " + AttemptNumberText(attempt) + ": 1  2  7  7  7  3    6 noir(s) et 0 blanc(s)");
        EXPECT_EQ(window.calls[2], "message Bravo!!");
        EXPECT_EQ(window.calls[3], "range 1..7");
        EXPECT_EQ(countWhileShown, attempt) << "the new game begins after the message";
        EXPECT_EQ(game.TryCount(), 0u);
        window.whileMessageShown = nullptr;
    }
}

// Five right pegs are not a win, at the limit either: the game and its count go on.
TEST_F(AttemptTurn, FiveBlacksNeitherWinNorStartANewGame)
{
    const std::tuple<std::uint32_t, TurnEnd, std::vector<std::string>> cases[] = {
        {1, TurnEnd::GoesOn, {}},
        {14, TurnEnd::SolutionShown, {"Il fallait trouver: 1  2  7  7  7  3  "}},
        {15, TurnEnd::GoesOn, {}},
    };
    for (const auto &[attempt, end, messages] : cases) {
        PlayWrongUntil(attempt - 1);
        window.Propose("127771");
        EXPECT_EQ(game.PlayAttempt().end, end) << "attempt " << attempt;

        EXPECT_EQ(window.record.back(), AttemptNumberText(attempt) + ": 1  2  7  7  7  1    5 noir(s) et 0 blanc(s)");
        EXPECT_EQ(window.messages, messages) << "attempt " << attempt;
        EXPECT_EQ(game.TryCount(), attempt);
        EXPECT_EQ(game.HiddenCode(), Code("127773"));
        EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "range 1..7"), 0);
    }
}

TEST_F(AttemptTurn, NumbersTheNextGameFromOneAfterAWin)
{
    window.Propose("123456");
    game.PlayAttempt();
    window.Propose("127773");
    game.PlayAttempt();
    window.Propose("111111");
    game.PlayAttempt();

    ASSERT_EQ(window.record.size(), 3u);
    EXPECT_EQ(window.record[0].substr(0, 5), "  1: ");
    EXPECT_EQ(window.record[1].substr(0, 5), "  2: ");
    EXPECT_EQ(window.record[2].substr(0, 5), "  1: ");
}

TEST_F(AttemptTurn, KeepsTheLowEightBitsOfEachPeg)
{
    window.pegs = {263, -1, 3, 4, 5, 6};
    game.PlayAttempt();
    EXPECT_EQ(game.Proposal()[1], 7);
    EXPECT_EQ(game.Proposal()[2], 255);
    EXPECT_EQ(window.record.back(), "  1: 7  255  3  4  5  6    0 noir(s) et 2 blanc(s)");
}

TEST(ShowSolution, ShowsTheHiddenCodeAndChangesNothing)
{
    FakeWindow window;
    KnownCodes codes("314152");
    Game game(window, codes);
    window.Propose("111111");
    for (int attempt = 1; attempt <= 5; ++attempt)
        game.PlayAttempt();
    window.calls.clear();

    game.ShowSolution();
    game.ShowSolution();

    EXPECT_EQ(window.messages, (std::vector<std::string>(2, "Il fallait trouver: 3  1  4  1  5  2  ")));
    EXPECT_EQ(window.calls.size(), 2u);
    EXPECT_EQ(game.HiddenCode(), Code("314152"));
    EXPECT_EQ(game.TryCount(), 5u);
}

} // namespace
