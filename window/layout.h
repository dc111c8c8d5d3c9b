// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rules/texts.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace devinor::window {

// One control of the main window as designed: its parent, its rectangle in that parent's
// client area at 120 pixels per inch (the window scales it for other screens), its caption,
// its place in its parent's tab order, and what screen readers hear of it beyond the caption.
// Empty texts are none; every text is the words table's (rules/texts.h).
struct ControlDesign
{
    std::string_view field;  // the TForm1 member, and the control's object name
    std::string_view parent; // "Form1" or "GroupBox1"
    int left, top, width, height;
    std::string_view caption;
    int tabOrder;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

// The window itself: its place on the screen, its outer size and its caption.
struct FormDesign
{
    int left, top, width, height;
    std::string_view caption;
};

// The game's words, for the table and the window.
namespace texts = rules::texts;

inline constexpr FormDesign MainWindowDesign{276, 117, 476, 480, texts::WindowCaption};

// Every control, in TForm1's field order.
inline constexpr std::array<ControlDesign, 12> ControlsDesign{{
    {"GroupBox1", "Form1", 16, 8, 433, 129, texts::ProposalCaption, 0, texts::ProposalName, ""},
    {"Valid", "GroupBox1", 11, 80, 86, 25, texts::Validation, 0, "", texts::ValidationDescription},
    {"Quit", "GroupBox1", 360, 80, 55, 25, texts::Quitter, 1, "", texts::QuitterDescription},
    {"Result", "Form1", 16, 152, 433, 289, "", 1, texts::RecordName, texts::RecordDescription},
    {"Pion1", "GroupBox1", 8, 32, 49, 26, "", 2, texts::PegNames[0], ""},
    {"Pion2", "GroupBox1", 80, 32, 49, 26, "", 3, texts::PegNames[1], ""},
    {"Pion3", "GroupBox1", 152, 32, 49, 26, "", 4, texts::PegNames[2], ""},
    {"Pion4", "GroupBox1", 224, 32, 49, 26, "", 5, texts::PegNames[3], ""},
    {"Pion5", "GroupBox1", 296, 32, 49, 26, "", 6, texts::PegNames[4], ""},
    {"Pion6", "GroupBox1", 368, 32, 49, 26, "", 7, texts::PegNames[5], ""},
    {"NewPlay", "GroupBox1", 216, 80, 115, 25, texts::NouvellePartie, 8, "",
     texts::NouvellePartieDescription},
    {"Aband", "GroupBox1", 120, 80, 75, 25, texts::Abandon, 9, "", texts::AbandonDescription},
}};

// Every control stands in the window or in its group.
static_assert(std::ranges::all_of(ControlsDesign, [](const ControlDesign &design) {
    return design.parent == "Form1" || design.parent == "GroupBox1";
}));

// The design of the control in field, looked up while the program is compiled: a field that is
// none of the table's does not compile (the lookup is no constant expression).
consteval const ControlDesign &DesignOf(std::string_view field)
{
    for (const ControlDesign &design : ControlsDesign)
        if (design.field == field)
            return design;
    throw "no such control in the layout table";
}

// A design text, or one of the words table's, as the window shows it.
inline QString DesignText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace devinor::window
