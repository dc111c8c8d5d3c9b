// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/fakewindow.h"

void FakeWindow::Propose(std::string_view digits)
{
    for (std::size_t i = 0; i < pegs.size(); ++i)
        pegs[i] = digits.at(i) - '0';
}

void FakeWindow::Propose(const devinor::rules::TCode &code)
{
    for (std::size_t i = 0; i < pegs.size(); ++i)
        pegs[i] = code[static_cast<int>(i) + 1];
}

std::int32_t FakeWindow::ReadPeg(int k) const
{
    ++reads;
    return pegs.at(static_cast<std::size_t>(k - 1));
}

void FakeWindow::SetPegRange(std::int32_t lo, std::int32_t hi)
{
    calls.push_back("range " + std::to_string(lo) + ".." + std::to_string(hi));
}

void FakeWindow::RaiseRecordLimit(int n)
{
    calls.push_back("raise " + std::to_string(n));
}

void FakeWindow::AppendRecordLine(const std::string &line)
{
    calls.push_back("append " + line);
    record.push_back(line);
}

void FakeWindow::ShowMessage(const std::string &text)
{
    calls.push_back("message " + text);
    messages.push_back(text);
    if (whileMessageShown)
        whileMessageShown(text);
}
