// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/scoring.h"
#include "support/codes.h"

#include <gtest/gtest.h>

#include <random>

using namespace devinor::rules;

namespace {

struct Score
{
    const char *hidden;
    const char *proposal;
    int blacks;
    int whites;
};

void PrintTo(const Score &s, std::ostream *os)
{
    *os << "hidden " << s.hidden << ", proposal " << s.proposal;
}

class Scoring : public testing::TestWithParam<Score>
{
};

TEST_P(Scoring, CountsBlacksAndWhitesOfAProposal)
{
    const Score &s = GetParam();
    EXPECT_EQ(CountBlacks(Code(s.proposal), Code(s.hidden), 6), s.blacks);
    EXPECT_EQ(CountWhites(Code(s.proposal), Code(s.hidden), 6, 7), s.whites);
}

INSTANTIATE_TEST_SUITE_P(Cases, Scoring,
                         testing::Values(Score{"314152", "314152", 6, 0}, //
                                         Score{"112233", "121244", 2, 2}, Score{"123456", "654321", 0, 6},
                                         Score{"111111", "122222", 1, 0}, Score{"123456", "222222", 1, 0},
                                         Score{"123456", "777777", 0, 0}, Score{"777777", "777777", 6, 0},
                                         Score{"127773", "123456", 2, 1}),
                         [](const testing::TestParamInfo<Score> &info) {
                             return std::string("hidden_") + info.param.hidden + "_proposal_"
                                    + info.param.proposal;
                         });

TEST(Scoring, ComparesOnlyTheFirstNPegs)
{
    EXPECT_EQ(CountBlacks(Code("1234"), Code("1299"), 2), 2);
    EXPECT_EQ(CountWhites(Code("1234"), Code("2199"), 2, 7), 2);
}

// A colour outside 1..c (here 0, 8, 21 and 255 with c = 7) is never tallied, earns no white,
// and a black on it is not taken off the whites: the result cannot wrap below zero.
TEST(Scoring, LeavesColoursOutsideTheRangeOutOfTheTallies)
{
    struct OutOfRange
    {
        TCode hidden, proposal;
        int blacks, whites;
    };
    auto code = [](std::initializer_list<int> pegs) {
        TCode c;
        int i = 1;
        for (int p : pegs)
            c[i++] = static_cast<std::uint8_t>(p);
        return c;
    };
    const OutOfRange cases[] = {
        {code({0, 0, 0, 0, 0, 0}), code({0, 0, 0, 0, 0, 0}), 6, 0},
        {code({8, 1, 2, 3, 4, 5}), code({8, 5, 4, 3, 2, 1}), 2, 4},
        {code({255, 255, 1, 1, 1, 1}), code({255, 1, 255, 7, 7, 7}), 1, 1},
        {code({21, 21, 21, 21, 21, 21}), code({21, 1, 1, 1, 1, 1}), 1, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CountBlacks(c.proposal, c.hidden, 6), c.blacks);
        EXPECT_EQ(CountWhites(c.proposal, c.hidden, 6, 7), c.whites);
    }
}

TEST(Scoring, KeepsPegsAndColourCountsWithinTheTallies)
{
    TCode all20;
    for (int i = 1; i <= TCode::Capacity; ++i)
        all20[i] = 20;
    EXPECT_EQ(CountBlacks(all20, all20, 255), 20);
    EXPECT_EQ(CountWhites(all20, all20, 255, 255), 0);
}

TEST(Scoring, NeverExceedsThePegCountWhateverTheBytes)
{
    std::mt19937 bytes(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        TCode a, b;
        for (int i = 1; i <= 6; ++i) {
            a[i] = static_cast<std::uint8_t>(byte(bytes));
            b[i] = static_cast<std::uint8_t>(round % 2 ? byte(bytes) % 9 : byte(bytes));
        }
        const int blacks = CountBlacks(a, b, 6);
        const int whites = CountWhites(a, b, 6, 7);
        ASSERT_LE(blacks + whites, 6);
    }
}

} // namespace
