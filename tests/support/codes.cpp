// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/codes.h"

devinor::rules::TCode Code(std::string_view digits)
{
    devinor::rules::TCode code;
    for (std::size_t i = 0; i < digits.size(); ++i)
        code[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(digits[i] - '0');
    return code;
}
