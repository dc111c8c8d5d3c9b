// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Scoring checked against the definition players use: pair each peg of the proposal with an
// unpaired peg of the hidden code of the same colour, pegs in place first. Written as pairing,
// not as tallies, so that it shares no step with the routines under test.
#include "rules/scoring.h"
#include "support/codes.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace devinor::rules;

namespace {

struct Score
{
    int blacks;
    int whites;
};

Score ReferenceScore(const TCode &proposal, const TCode &hidden, int pegs, int colours)
{
    std::array<bool, 21> proposalPaired{};
    std::array<bool, 21> hiddenPaired{};
    Score score{0, 0};
    for (int i = 1; i <= pegs; ++i)
        if (proposal[i] == hidden[i]) {
            proposalPaired[i] = hiddenPaired[i] = true;
            ++score.blacks;
        }
    for (int i = 1; i <= pegs; ++i) {
        if (proposalPaired[i] || proposal[i] < 1 || proposal[i] > colours)
            continue;
        for (int j = 1; j <= pegs; ++j)
            if (!hiddenPaired[j] && hidden[j] == proposal[i]) {
                hiddenPaired[j] = true;
                ++score.whites;
                break;
            }
    }
    return score;
}

TEST(ScoringModel, AgreesWithPairingOnEveryProposalAgainstASpreadOfHiddenCodes)
{
    std::vector<TCode> hidden;
    for (const char *code : {"111111", "777777", "123456", "654321", "112233", "121212", "111222", "711117",
                             "123123", "765432", "172737", "111117", "556677", "234567"})
        hidden.push_back(Code(code));
    std::mt19937 random(42);
    std::uniform_int_distribution<int> colour(1, 7);
    while (hidden.size() < 40) {
        TCode code;
        for (int i = 1; i <= 6; ++i)
            code[i] = static_cast<std::uint8_t>(colour(random));
        hidden.push_back(code);
    }

    for (const TCode &h : hidden) {
        TCode proposal = Code("111111");
        for (int n = 0; n < 117'649; ++n) { // all 7^6 proposals, in order
            const Score expected = ReferenceScore(proposal, h, 6, 7);
            ASSERT_EQ(CountBlacks(proposal, h, 6), expected.blacks);
            ASSERT_EQ(CountWhites(proposal, h, 6, 7), expected.whites);
            for (int i = 6; i >= 1 && ++proposal[i] > 7; --i)
                proposal[i] = 1;
        }
    }
}

TEST(ScoringModel, AgreesWithPairingOnRandomBytesWithoutOverrunOrWrap)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> small(0, 9);
    for (int round = 0; round < 300'000; ++round) {
        TCode a, b;
        for (int i = 1; i <= TCode::Capacity; ++i) {
            a[i] = static_cast<std::uint8_t>(round % 3 ? small(random) : byte(random));
            b[i] = static_cast<std::uint8_t>(round % 5 ? small(random) : byte(random));
        }
        const auto n = static_cast<std::uint8_t>(round % 2 ? 6 : byte(random));
        const auto c = static_cast<std::uint8_t>(round % 4 ? 7 : byte(random));
        const int pegs = std::min<int>(n, 20);
        const Score expected = ReferenceScore(a, b, pegs, std::min<int>(c, 20));
        const int blacks = CountBlacks(a, b, n);
        const int whites = CountWhites(a, b, n, c);
        ASSERT_EQ(blacks, expected.blacks);
        ASSERT_EQ(whites, expected.whites);
        ASSERT_LE(blacks + whites, pegs);
    }
}

} // namespace
