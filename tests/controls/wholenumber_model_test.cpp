// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The peg box's reader and its correction on leaving, checked against a reference written
// another way (trimmed pieces and a lexical range check instead of digit-by-digit arithmetic)
// on over a million generated texts.
#include "controls/wholenumber.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

using namespace devinor::controls;

namespace {

// Accepts ASCII digits alone, so U+0663 or U+FF11 is refused although Unicode classes it as a
// digit. The letters a to f count only when hex is set.
bool AsciiDigit(char16_t c, bool hex)
{
    return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
}

std::optional<std::int64_t> ReferenceRead(std::u16string s)
{
    // Only U+0020 is skipped in front. A leading tab or U+00A0 stays in the text and fails the
    // digit check below.
    const std::size_t start = s.find_first_not_of(u' ');
    if (start == std::u16string::npos)
        return std::nullopt;
    s.erase(0, start);
    bool negative = false;
    // At most one sign is taken, and it comes before any prefix: "-$10" reads as -16, while "--1"
    // keeps its second minus and is refused.
    if (!s.empty() && (s.front() == u'+' || s.front() == u'-')) {
        negative = s.front() == u'-';
        s.erase(0, 1);
    }
    bool hex = false;
    if (s.starts_with(u"$")) {
        hex = true;
        s.erase(0, 1);
    } else if (s.starts_with(u"0x") || s.starts_with(u"0X")) {
        hex = true;
        s.erase(0, 2);
    }
    // A sign or prefix with nothing after it, such as "+", "$" or "0x", is not a number. Past this
    // point there is at least one digit to work on.
    if (s.empty())
        return std::nullopt;
    std::string digits;
    for (const char16_t c : s) {
        if (!AsciiDigit(c, hex))
            return std::nullopt;
        // Upper-case hex letters are folded to the lower case of the limits. In ASCII 0 to 9 sort
        // before a to f, so text order is then numeric order.
        digits += static_cast<char>(c >= u'A' && c <= u'F' ? c - u'A' + u'a' : c);
    }
    // Leading zeros go, or the length test would refuse "00000000002147483647". The last digit is
    // kept even when it is zero: for "000" the search gives npos, the minimum is 2, and "0"
    // remains.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // The largest magnitude each sign allows, compared as text of equal length.
    const std::string limit =
        hex ? (negative ? "80000000" : "7fffffff") : (negative ? "2147483648" : "2147483647");
    // "2147483648" is one above the positive limit but fits after a minus. "$FFFFFFFF" is refused
    // and does not wrap round to -1.
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    // The magnitude is at most 2147483648 here, so stoll cannot overflow, and 64 bits leave room
    // to negate it.
    const std::int64_t magnitude = std::stoll(digits, nullptr, hex ? 16 : 10);
    return negative ? -magnitude : magnitude;
}

// A text changes only when it reads as a number outside the range: within 1..7, "$FF" becomes "7",
// while "007" stays as typed. Unreadable text stays too, and equal bounds turn the correction off.
QString ReferenceAfterLeaving(const std::u16string &text, std::int64_t lo, std::int64_t hi)
{
    const auto number = ReferenceRead(text);
    if (!number || lo == hi)
        return QString::fromStdU16String(text);
    if (*number < lo)
        return QString::number(lo);
    if (*number > hi)
        return QString::number(hi);
    return QString::fromStdU16String(text);
}

// Texts built from the pieces that make a reader go wrong: blanks, signs, prefixes, digits of
// every kind, values around the 32-bit limits, separators and trailing junk.
class TextMaker
{
public:
    explicit TextMaker(std::uint32_t seed)
        : random(seed)
    {}

    // Each piece is picked on its own, so valid and invalid parts mix freely. Lead, sign, prefix,
    // body and trail are joined in the order the reader meets them.
    std::u16string Next()
    {
        std::u16string s = Pick(leads);
        s += Pick(signs);
        s += Pick(prefixes);
        switch (Below(4)) {
        case 0:
            s += Pick(boundaries);
            break;
        case 1:
            s += Digits(Below(13), u"0123456789");
            break;
        case 2:
            s += Digits(Below(10), u"0123456789abcdefABCDEF");
            break;
        default:
            s += Digits(Below(8), u"0123456789abcdefxX$+-., e\u0660\u0663\u0966\uFF11\uFF19\u00B2\t");
            break;
        }
        // One text in six gets 20 to 49 further digits, to try lengths beyond what 64-bit
        // arithmetic can hold.
        if (Below(6) == 0)
            s += Digits(20 + Below(30), u"0123456789");
        s += Pick(trails);
        return s;
    }

private:
    // The distribution includes both its ends, hence n - 1. n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template<std::size_t N>
    std::u16string Pick(const std::array<const char16_t *, N> &choices)
    {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

    std::u16string Digits(int count, std::u16string_view alphabet)
    {
        std::u16string s;
        for (int i = 0; i < count; ++i)
            s += alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
        return s;
    }

    std::mt19937 random;
    // Repeated empty entries are weights: three leads in seven add nothing, so that enough texts
    // remain readable.
    std::array<const char16_t *, 7> leads{u"", u"", u"", u" ", u"   ", u"\t", u"\u00A0"};
    std::array<const char16_t *, 8> signs{u"", u"", u"", u"+", u"-", u"--", u"+-", u" "};
    std::array<const char16_t *, 9> prefixes{u"", u"", u"", u"", u"$", u"0x", u"0X", u"x", u"$$"};
    // The same digits fall on different sides of the limit by prefix and sign: "80000000" fits as
    // decimal, is too large after "$", and fits again after "-$". The values 0, 1, 7 and 8 lie at
    // the edges of the range 1..7.
    std::array<const char16_t *, 16> boundaries{u"2147483647",
                                                u"2147483648",
                                                u"2147483649",
                                                u"4294967295",
                                                u"4294967296",
                                                u"7FFFFFFF",
                                                u"80000000",
                                                u"80000001",
                                                u"FFFFFFFF",
                                                u"00000000002147483647",
                                                u"0000000080000000",
                                                u"9223372036854775808",
                                                u"0",
                                                u"7",
                                                u"8",
                                                u"1"};
    // Every trail that is not empty makes the text unreadable, even a blank, which is skipped only
    // in front.
    std::array<const char16_t *, 8> trails{u"", u"", u"", u"", u" ", u"\t", u"x", u"\n"};
};

TEST(WholeNumberModel, ReadsAMillionGeneratedTextsAsTheReferenceDoes)
{
    TextMaker maker(20261215);
    int numbers = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::u16string text = maker.Next();
        const auto expected = ReferenceRead(text);
        const auto actual = ParseWholeNumber(QString::fromStdU16String(text));
        // Both must agree on whether there is a number before the values are compared, since
        // reading an empty optional is undefined. ASSERT stops at the first difference and prints
        // the text.
        ASSERT_EQ(actual.has_value(), expected.has_value()) << QString::fromStdU16String(text).toStdString();
        if (expected) {
            ASSERT_EQ(*actual, *expected) << QString::fromStdU16String(text).toStdString();
            ++numbers;
        }
    }
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(numbers, 50'000);
    EXPECT_LT(numbers, 900'000);
}

TEST(WholeNumberModel, CorrectsTextsOnLeavingAsTheReferenceDoes)
{
    TextMaker maker(7);
    // The second pair has equal bounds and so expects no correction. The last spans all 32-bit
    // values, where no readable number lies outside.
    const std::array<std::pair<std::int32_t, std::int32_t>, 4> bounds{
        {{1, 7}, {1, 1}, {-5, 5}, {-2147483647 - 1, 2147483647}}};
    for (int i = 0; i < 1'000'000; ++i) {
        const std::u16string text = maker.Next();
        // The ranges take turns, 250,000 texts each.
        const auto &[lo, hi] = bounds[static_cast<std::size_t>(i) % bounds.size()];
        ASSERT_EQ(TextAfterLeaving(QString::fromStdU16String(text), lo, hi),
                  ReferenceAfterLeaving(text, lo, hi))
            << QString::fromStdU16String(text).toStdString() << " in " << lo << ".." << hi;
    }
}

} // namespace
