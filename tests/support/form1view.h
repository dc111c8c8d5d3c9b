// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

class QGroupBox;

namespace devinor::controls {
class TButton;
class TMemo;
class TSpinEdit;
} // namespace devinor::controls

namespace devinor::window {
class TForm1;
}

// The main window's controls as a screen reader or a test finds them: by the names the window
// gives them, the names of its fields. The tests' one view into TForm1, whose controls are its
// own.
struct Form1View
{
    explicit Form1View(const devinor::window::TForm1 &form);

    // Peg box k, from 1 to 6.
    devinor::controls::TSpinEdit *Pion(int k) const;

    QGroupBox *GroupBox1;
    devinor::controls::TButton *Valid;
    devinor::controls::TButton *Quit;
    devinor::controls::TMemo *Result;
    devinor::controls::TSpinEdit *Pion1;
    devinor::controls::TSpinEdit *Pion2;
    devinor::controls::TSpinEdit *Pion3;
    devinor::controls::TSpinEdit *Pion4;
    devinor::controls::TSpinEdit *Pion5;
    devinor::controls::TSpinEdit *Pion6;
    devinor::controls::TButton *NewPlay;
    devinor::controls::TButton *Aband;
};
