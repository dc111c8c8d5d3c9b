#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>
#include <optional>

// The whole number a peg box's text stands for: leading spaces, an optional "+" or "-", then
// decimal digits, or hexadecimal digits after "$", "0x" or "0X". Digits are ASCII only.
// Anything else (trailing characters included), or a value outside the signed 32-bit range,
// is not a whole number.
std::optional<std::int32_t> ParseWholeNumber(QStringView text);

// Whether a peg box lets the player type c: an ASCII digit, a sign, the locale's decimal
// separator, or a control character other than Return (editing keys such as Backspace).
bool AcceptsTypedCharacter(QChar c, QChar decimalPoint);
