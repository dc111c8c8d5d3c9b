// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "controls/tform.h"
#include "rules/codesource.h"
#include "rules/game.h"
#include "rules/windowoperations.h"

#include <optional>

class QGroupBox;

namespace devinor::controls {
class TButton;
class TMemo;
class TSpinEdit;
class Voice;
} // namespace devinor::controls

namespace devinor::window {

struct ControlDesign;

// The game's only window: six peg boxes, four command buttons and the record of attempts.
// It provides the operations the rules act through, owns the game played on it and binds the
// buttons to the commands.
class TForm1 : public controls::TForm, public rules::WindowOperations
{
    Q_OBJECT

public:
    // The games take their codes from the source given, which must outlive the window.
    // pixelsPerInch 0 takes the screen's resolution; the first game starts before this returns.
    explicit TForm1(rules::CodeSource &codes, int pixelsPerInch = 0);

    // The game played in this window, from the window's creation on.
    const rules::Game &Play() const { return *play; }

private:
    // The controls, named as the layout table names them (their object names).
    QGroupBox *GroupBox1;
    controls::TButton *Valid;
    controls::TButton *Quit;
    controls::TMemo *Result;
    controls::TSpinEdit *Pion1;
    controls::TSpinEdit *Pion2;
    controls::TSpinEdit *Pion3;
    controls::TSpinEdit *Pion4;
    controls::TSpinEdit *Pion5;
    controls::TSpinEdit *Pion6;
    controls::TButton *NewPlay;
    controls::TButton *Aband;

    void QuitClick(QObject *Sender);
    void FormCreate(QObject *Sender);
    void ValidClick(QObject *Sender);
    void NewPlayClick(QObject *Sender);
    void AbandClick(QObject *Sender);

    // A control of the class given, made, placed, named and worded as design says, in the window
    // or in GroupBox1 (made before it).
    template <typename Control>
    Control *Make(const ControlDesign &design);
    // Orders the tabs as the layout table does, once every control of it is made.
    void OrderTabs();

    // Peg box k, from 1 to 6.
    controls::TSpinEdit *Pion(int k) const;

    // Describes the record for screen readers: what it holds and how many lines the current
    // game has there.
    void DescribeRecord();

    std::int32_t ReadPeg(int k) const override;
    void SetPegRange(std::int32_t lo, std::int32_t hi) override;
    void RaiseRecordLimit(int n) override;
    void AppendRecordLine(const std::string &line) override;
    void ShowMessage(const std::string &text) override;

    rules::CodeSource &codes;
    // Made by FormCreate, once the controls it plays on exist.
    std::optional<rules::Game> play;
    controls::Voice *voice;
};

} // namespace devinor::window
