// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/wholenumber.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace devinor::controls;

namespace {

// One text and the number expected from it, where an empty optional means the text must be
// refused.
struct Reading
{
    const char16_t *text;
    std::optional<std::int32_t> number;
};

// GoogleTest finds this by its name and the parameter's namespace, and prints the text itself when
// a case fails.
void PrintTo(const Reading &r, std::ostream *os)
{
    *os << '"' << QString::fromUtf16(r.text).toStdString() << '"';
}

class WholeNumberReading : public testing::TestWithParam<Reading>
{
};

TEST_P(WholeNumberReading, ReadsTheTextAsAPegBoxDoes)
{
    // Optionals are compared whole, so a refused text is not confused with one that reads as 0.
    EXPECT_EQ(ParseWholeNumber(QString::fromUtf16(GetParam().text)), GetParam().number);
}

constexpr std::nullopt_t none = std::nullopt;

// "07" is decimal 7, not octal. Blanks are allowed in front but not behind, and a sign goes before
// the prefix. The lowest value is written -2147483647 - 1 because 2147483648 does not fit a 32-bit
// int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberReading,
    testing::Values(Reading{u"3", 3}, Reading{u"+3", 3}, Reading{u"07", 7}, Reading{u"-5", -5},
                    Reading{u"   42", 42}, Reading{u"0", 0}, Reading{u"$FF", 255}, Reading{u"$ff", 255},
                    Reading{u"0x1A", 26}, Reading{u"0X7", 7}, Reading{u"-$10", -16},
                    Reading{u"2147483647", 2147483647}, Reading{u"-2147483648", -2147483647 - 1},
                    Reading{u"0000000000000000000005", 5}, Reading{u"$7FFFFFFF", 2147483647},
                    Reading{u"", none}, Reading{u" ", none}, Reading{u"+", none}, Reading{u"-", none},
                    Reading{u"--1", none}, Reading{u"+-1", none}, Reading{u"3 ", none}, Reading{u"\t3", none},
                    Reading{u"- 3", none}, Reading{u"3.5", none}, Reading{u"3,5", none},
                    Reading{u"1e3", none}, Reading{u"$", none}, Reading{u"0x", none}, Reading{u"x10", none},
                    Reading{u"$G", none}, Reading{u"12abc", none}, Reading{u"2147483648", none},
                    Reading{u"-2147483649", none}, Reading{u"$80000000", none},
                    Reading{u"99999999999999999999", none}, Reading{u"\u0663", none},
                    Reading{u"\uFF13", none}));

struct Typed
{
    char16_t c;
    bool accepted;
};

// "$" and "x" are refused as typed characters although the reader accepts them in a prefix.
// Control characters such as backspace pass, and only return is held back.
TEST(TypedCharacters, AreAsciiDigitsSignsTheSeparatorAndControlsButReturn)
{
    const Typed cases[] = {
        {u'0', true},       {u'9', true},       {u'+', true},       {u'-', true},    {u',', true},
        {u'\b', true},      {u'\t', true},      {u'\x7f', true},    {u'\x16', true}, {u'\r', false},
        {u'.', false},      {u' ', false},      {u'a', false},      {u'$', false},   {u'x', false},
        {u'\u0663', false}, {u'\uFF13', false}, {u'\u00B2', false},
    };
    // The code is printed as an integer because several cases have no visible character.
    for (const Typed &t : cases)
        EXPECT_EQ(AcceptsTypedCharacter(QChar(t.c), QChar(u',')), t.accepted) << int(t.c);
    // The separator is the caller's: with a point passed in, the point is accepted and the comma
    // is not.
    EXPECT_TRUE(AcceptsTypedCharacter(QChar(u'.'), QChar(u'.')));
    EXPECT_FALSE(AcceptsTypedCharacter(QChar(u','), QChar(u'.')));
}

} // namespace
