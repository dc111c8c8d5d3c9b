// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/wholenumber.h"

namespace devinor::controls {

namespace {
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = 99;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}
} // namespace

std::optional<std::int32_t> ParseWholeNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;

    // The magnitude is checked digit by digit, so no length of digits can overflow it.
    constexpr std::int64_t limit = std::int64_t{1} << 31; // |INT32_MIN|
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int64_t ConfinedTo(std::int64_t v, std::int32_t lo, std::int32_t hi)
{
    if (lo == hi)
        return v;
    return v < lo ? lo : (v > hi ? hi : v);
}

QString TextAfterLeaving(const QString &text, std::int32_t lo, std::int32_t hi)
{
    const auto number = ParseWholeNumber(text);
    if (!number || ConfinedTo(*number, lo, hi) == *number)
        return text;
    return QString::number(ConfinedTo(*number, lo, hi));
}

bool AcceptsTypedCharacter(QChar c, QChar decimalPoint)
{
    if (c == u'\r')
        return false;
    if (c.category() == QChar::Other_Control)
        return true;
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalPoint;
}

} // namespace devinor::controls
