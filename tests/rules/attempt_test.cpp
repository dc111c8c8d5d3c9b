// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/attempt.h"
#include "rules/game.h"
#include "support/fakewindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace devinor::rules;

namespace {

// A game in progress against a known hidden code, with a fresh recording window.
class AttemptTurn : public testing::Test
{
protected:
    void SetUp() override
    {
        game.InitPlay();
        // Set after InitPlay, which hides a code of its own. The calls are cleared last to drop
        // the range call InitPlay makes.
        game.HiddenCode = Code("127773");
        window.calls.clear();
    }

    // Plays wrong attempts until TryCount reaches count.
    void PlayWrongUntil(std::uint32_t count)
    {
        // "111111" has one peg right against 127773, so it cannot win and reset the count. The
        // loop only moves forward: a count already reached plays nothing but still empties the
        // recordings.
        window.Propose("111111");
        while (game.TryCount < count)
            game.PlayAttempt();
        window.calls.clear();
        window.record.clear();
        window.messages.clear();
    }

    // Declared before the game, which is built on it. Members are constructed in this order and
    // destroyed in reverse.
    FakeWindow window;
    Game game{window};
};

TEST_F(AttemptTurn, WritesTheScoredLineExactToTheSpace)
{
    game.TryCount = 2;
    window.Propose("123456");
    const AttemptOutcome outcome = game.PlayAttempt();

    // The raise must come before the append. Pegs 1 and 2 are in place, and of 3, 4, 5, 6 only the
    // 3 is elsewhere in the code, giving 2 and 1.
    EXPECT_EQ(window.calls, (std::vector<std::string>{
                                "raise 100", "append   3: 1  2  3  4  5  6    2 noir(s) et 1 blanc(s)"}));
    EXPECT_EQ(outcome.line, "  3: 1  2  3  4  5  6    2 noir(s) et 1 blanc(s)");
    EXPECT_EQ(outcome.end, TurnEnd::GoesOn);
    EXPECT_EQ(game.Proposal, Code("123456"));
    // Each of the six pegs is read once per attempt.
    EXPECT_EQ(window.reads, 6);
}

TEST_F(AttemptTurn, NumbersAttemptsRightAlignedInAFieldOfThree)
{
    const std::pair<std::uint32_t, const char *> cases[] = {
        {1, "  1: "},   {9, "  9: "},     {15, " 15: "},
        {99, " 99: "},  {100, "100: "},   {255, "255: "},
        {256, "256: "}, {1000, "1000: "}, {4294967295u, "4294967295: "},
    };
    window.Propose("111111");
    for (const auto &[attempt, start] : cases) {
        // The count is set one below the wanted number because the attempt itself adds one. The
        // last case is the largest 32-bit value.
        game.TryCount = attempt - 1;
        game.PlayAttempt();
        EXPECT_EQ(game.TryCount, attempt);
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // line. Three is a least width: longer numbers are not cut.
        EXPECT_EQ(window.record.back().rfind(start, 0), 0u) << window.record.back();
    }
    EXPECT_EQ(AttemptNumberText(0), "  0");
}

TEST_F(AttemptTurn, ShowsTheCodeAfterTheLineOfAWrongFourteenthAttemptAndKeepsTheGame)
{
    PlayWrongUntil(13);
    window.Propose("123456");
    EXPECT_EQ(game.PlayAttempt().end, TurnEnd::SolutionShown);

    // The calls are the raise, the scored line and then the message, so the player's line is in
    // the record before the code appears.
    ASSERT_EQ(window.calls.size(), 3u);
    EXPECT_EQ(window.calls[1].rfind("append  14: ", 0), 0u);
    EXPECT_EQ(window.calls[2], "message Il fallait trouver: 1  2  7  7  7  3  ");
    EXPECT_EQ(game.TryCount, 14u);
    EXPECT_EQ(game.HiddenCode, Code("127773"));
}

TEST_F(AttemptTurn, ShowsTheCodeByItselfOnlyOncePerGame)
{
    PlayWrongUntil(14);
    window.Propose("111111");
    for (int attempt = 15; attempt <= 300; ++attempt)
        game.PlayAttempt();
    EXPECT_TRUE(window.messages.empty());
    // Attempts 15 to 300 make 286 lines. The fourteenth and its message were cleared by the
    // helper.
    EXPECT_EQ(window.record.size(), 286u);
    EXPECT_EQ(window.record.back().rfind("300: ", 0), 0u);
}

TEST_F(AttemptTurn, WinsAtAnyAttemptThenStartsANewGameOnceBravoIsDismissed)
{
    for (const std::uint32_t attempt : {1u, 13u, 14u, 15u, 256u}) {
        game.InitPlay();
        game.HiddenCode = Code("127773");
        // For attempt 1 this plays nothing, but it is still needed: it clears the range call made
        // by InitPlay, which would otherwise be counted among the four below.
        PlayWrongUntil(attempt - 1);
        std::uint32_t countWhileShown = 0;
        // Reads the count while the message is up. A game restarted too early would show 0 here.
        window.whileMessageShown = [&](const std::string &) { countWhileShown = game.TryCount; };
        window.Propose("127773");
        EXPECT_EQ(game.PlayAttempt().end, TurnEnd::Won) << "attempt " << attempt;

        ASSERT_EQ(window.calls.size(), 4u) << "attempt " << attempt;
        EXPECT_EQ(window.calls[0], "raise 100");
        EXPECT_EQ(window.calls[1],
                  "append " + AttemptNumberText(attempt) + ": 1  2  7  7  7  3    6 noir(s) et 0 blanc(s)");
        EXPECT_EQ(window.calls[2], "message Bravo!!");
        EXPECT_EQ(window.calls[3], "range 1..7");
        EXPECT_EQ(countWhileShown, attempt) << "the new game begins after the message";
        EXPECT_EQ(game.TryCount, 0u);
        // The callback refers to a variable of this round. It must go before the next one, where
        // reaching attempt 15 passes the fourteenth and shows a message.
        window.whileMessageShown = nullptr;
    }
}

// Five right pegs are not a win, at the limit either: the game and its count go on.
TEST_F(AttemptTurn, FiveBlacksNeitherWinNorStartANewGame)
{
    // Attempts must rise, since one game runs through all the cases and the helper cannot lower
    // the count. For 15 it finds 14 already played and only clears the messages.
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
        EXPECT_EQ(game.TryCount, attempt);
        EXPECT_EQ(game.HiddenCode, Code("127773"));
        // A new game would set the range again, so the absence of that call shows none was
        // started.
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

    // The win does not empty the record, so both games' lines are there. The second game's code is
    // not fixed by the test, so only the numbers are compared.
    ASSERT_EQ(window.record.size(), 3u);
    EXPECT_EQ(window.record[0].substr(0, 5), "  1: ");
    EXPECT_EQ(window.record[1].substr(0, 5), "  2: ");
    EXPECT_EQ(window.record[2].substr(0, 5), "  1: ");
}

TEST_F(AttemptTurn, KeepsTheLowEightBitsOfEachPeg)
{
    // 263 is 256 + 7 and keeps 7, and -1 becomes 255. Scoring uses the reduced values: the 7 and
    // the 3 are both in the code but misplaced, hence 2 blanc(s).
    window.pegs = {263, -1, 3, 4, 5, 6};
    game.PlayAttempt();
    EXPECT_EQ(game.Proposal[1], 7);
    EXPECT_EQ(game.Proposal[2], 255);
    EXPECT_EQ(window.record.back(), "  1: 7  255  3  4  5  6    0 noir(s) et 2 blanc(s)");
}

TEST(ShowSolution, ShowsTheHiddenCodeAndChangesNothing)
{
    FakeWindow window;
    Game game(window);
    game.InitPlay();
    game.HiddenCode = Code("314152");
    game.TryCount = 5;
    // Drops the range call from InitPlay, so the two calls counted below are the two messages
    // alone.
    window.calls.clear();

    game.ShowSolution();
    game.ShowSolution();

    EXPECT_EQ(window.messages, (std::vector<std::string>(2, "Il fallait trouver: 3  1  4  1  5  2  ")));
    EXPECT_EQ(window.calls.size(), 2u);
    EXPECT_EQ(game.HiddenCode, Code("314152"));
    EXPECT_EQ(game.TryCount, 5u);
}

} // namespace
