// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/code.h"
#include "support/codes.h"
#include "support/form1view.h"
#include "window/tform1.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

class QWidget;

// The game's window as the program opens it, shown and active, for tests that play through it.
// Its games hide "777777" unless a test says otherwise.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override;

    // Opens the window anew, its games hiding the code given ("314152").
    void OpenHiding(std::string_view digits);

    // Makes the window the active one again, as after a message box (which leaves none
    // active on the offscreen platform).
    void Activate();

    // Writes a proposal into the six peg boxes: a code, or its digits such as "123456".
    void Propose(const devinor::rules::TCode &code);
    void Propose(std::string_view digits);

    static void Click(QWidget *button);
    QString RecordText() const;

    KnownCodes codes{"777777"};
    std::unique_ptr<devinor::window::TForm1> form;
    // The window's controls, found by their names.
    std::optional<Form1View> ui;
};
