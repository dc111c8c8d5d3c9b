// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace devinor::rules {

// The five things the game rules ask of the main window. The rules know the window only
// through this interface, so they build and run without any toolkit; the main window
// implements it in the program and a recording fake does in the tests.
class WindowOperations
{
public:
    virtual ~WindowOperations() = default;

    // The value of peg box k (1 to GamePegs) as the box reads its own text; reading changes
    // nothing.
    virtual std::int32_t ReadPeg(int k) const = 0;
    // Sets the bounds of every peg box; their texts are neither tested nor changed.
    virtual void SetPegRange(std::int32_t lo, std::int32_t hi) = 0;
    // Raises the record's maximum length by n characters, in force at once.
    virtual void RaiseRecordLimit(int n) = 0;
    // Appends one line to the record; what exceeds the maximum length is cut off.
    virtual void AppendRecordLine(const std::string &line) = 0;
    // Shows a modal message and returns once the player has dismissed it.
    virtual void ShowMessage(const std::string &text) = 0;
};

} // namespace devinor::rules
