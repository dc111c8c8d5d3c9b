// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/recordline.h"
#include "support/codes.h"

#include <gtest/gtest.h>

#include <utility>

using namespace devinor::rules;

namespace {

TEST(RecordLine, IsTheNumberThePegsAndTheScoreExactToTheSpace)
{
    EXPECT_EQ(RecordLine(3, Code("123456"), 6, 2, 1), "  3: 1  2  3  4  5  6    2 noir(s) et 1 blanc(s)");
    EXPECT_EQ(RecordLine(1, Code("7"), 1, 0, 0), "  1: 7    0 noir(s) et 0 blanc(s)");
}

// Counted on 32 bits, the number is never cut nor wrapped, however long a game lasts.
TEST(AttemptNumberText, IsRightAlignedInAFieldOfThreeAndWholeWhenLonger)
{
    const std::pair<std::uint32_t, const char *> cases[] = {
        {0, "  0"},     {1, "  1"},       {9, "  9"},   {15, " 15"},
        {99, " 99"},    {100, "100"},     {255, "255"}, {256, "256"},
        {1000, "1000"}, {4294967295u, "4294967295"},
    };
    for (const auto &[attempt, text] : cases)
        EXPECT_EQ(AttemptNumberText(attempt), text);
}

TEST(PegsText, GivesTheFirstPegsEachFollowedByTwoSpaces)
{
    EXPECT_EQ(PegsText(Code("127773"), 6), "1  2  7  7  7  3  ");
    EXPECT_EQ(PegsText(Code("127773"), 2), "1  2  ");
    EXPECT_EQ(PegsText(Code("127773"), 0), "");
}

} // namespace
