// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/windowoperations.h"
#include "support/codes.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Stands in for the main window: records every operation in the order the rules call them
// and reads the peg boxes from a scripted proposal.
class FakeWindow : public devinor::rules::WindowOperations
{
public:
    std::array<std::int32_t, 6> pegs{1, 1, 1, 1, 1, 1};
    // Each call as one line: "range 1..7", "raise 100", "append <line>", "message <text>".
    std::vector<std::string> calls;
    std::vector<std::string> record;
    std::vector<std::string> messages;
    mutable int reads = 0;
    // Runs while a message is up, as if the player looked at the window before dismissing it.
    std::function<void(const std::string &)> whileMessageShown;

    // Scripts the six peg boxes from a string of digits such as "123456".
    void Propose(std::string_view digits);
    void Propose(const devinor::rules::TCode &code);

    std::int32_t ReadPeg(int k) const override;
    void SetPegRange(std::int32_t lo, std::int32_t hi) override;
    void RaiseRecordLimit(int n) override;
    void AppendRecordLine(const std::string &line) override;
    void ShowMessage(const std::string &text) override;
};
