// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"
#include "rules/codesource.h"

#include <string_view>

// The code written as a string of digits, one per peg: "123456".
devinor::rules::TCode Code(std::string_view digits);

// A code source that hides the code it is told: every new game takes the same one until the
// test sets another ("111111" to begin with). It counts the codes it gave.
class KnownCodes final : public devinor::rules::CodeSource
{
public:
    explicit KnownCodes(std::string_view digits = "111111")
        : code(Code(digits))
    {
    }
    void Hide(std::string_view digits) { code = Code(digits); }
    devinor::rules::TCode NewCode(std::uint8_t, std::uint8_t) override
    {
        ++given;
        return code;
    }
    int given = 0;

private:
    devinor::rules::TCode code;
};
