// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace devinor::window {

// One control of the main window as designed: its parent, its rectangle in that parent's
// client area at 120 pixels per inch (the window scales it for other screens), its caption,
// its place in its parent's tab order, and what screen readers hear of it beyond the caption.
// Empty texts are none.
struct ControlDesign
{
    std::u16string_view field;  // the TForm1 member, and the control's object name
    std::u16string_view parent; // "Form1" or "GroupBox1"
    int left, top, width, height;
    std::u16string_view caption;
    int tabOrder;
    std::u16string_view accessibleName;
    std::u16string_view accessibleDescription;
};

// The window itself: its place on the screen, its outer size and its caption.
struct FormDesign
{
    int left, top, width, height;
    std::u16string_view caption;
};

inline constexpr FormDesign MainWindowDesign{276, 117, 476, 480, u"Devinor"};

// Every control, in TForm1's field order.
inline constexpr std::array<ControlDesign, 12> ControlsDesign{{
    // The caption keeps the game's own spelling; screen readers are spared the missing letter.
    {u"GroupBox1", u"Form1", 16, 8, 433, 129, u"Votre propostion", 0, u"Votre proposition", u""},
    {u"Valid", u"GroupBox1", 11, 80, 86, 25, u"Validation", 0, u"", u"Proposer les six pions"},
    {u"Quit", u"GroupBox1", 360, 80, 55, 25, u"Quitter", 1, u"", u"Fermer le jeu"},
    {u"Result", u"Form1", 16, 152, 433, 289, u"", 1, u"Historique des propositions",
     u"Une ligne par proposition : numéro, pions, noirs et blancs"},
    {u"Pion1", u"GroupBox1", 8, 32, 49, 26, u"", 2, u"Pion 1", u""},
    {u"Pion2", u"GroupBox1", 80, 32, 49, 26, u"", 3, u"Pion 2", u""},
    {u"Pion3", u"GroupBox1", 152, 32, 49, 26, u"", 4, u"Pion 3", u""},
    {u"Pion4", u"GroupBox1", 224, 32, 49, 26, u"", 5, u"Pion 4", u""},
    {u"Pion5", u"GroupBox1", 296, 32, 49, 26, u"", 6, u"Pion 5", u""},
    {u"Pion6", u"GroupBox1", 368, 32, 49, 26, u"", 7, u"Pion 6", u""},
    {u"NewPlay", u"GroupBox1", 216, 80, 115, 25, u"Nouvelle partie", 8, u"",
     u"Effacer cette partie et tirer un nouveau code"},
    {u"Aband", u"GroupBox1", 120, 80, 75, 25, u"Abandon", 9, u"", u"Montrer le code caché"},
}};

// Every control stands in the window or in its group.
static_assert(std::ranges::all_of(ControlsDesign, [](const ControlDesign &design) {
    return design.parent == u"Form1" || design.parent == u"GroupBox1";
}));

// The design of the control in field, looked up while the program is compiled: a field that is
// none of the table's does not compile (the lookup is no constant expression).
consteval const ControlDesign &DesignOf(std::u16string_view field)
{
    for (const ControlDesign &design : ControlsDesign)
        if (design.field == field)
            return design;
    throw "no such control in the layout table";
}

// A design text as the window shows it.
inline QString DesignText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// What screen readers are told as the game goes, beyond what the controls show. Each is said as
// the description of the control that has the focus; %1, %2 … are filled in as noted.
namespace news {
// After a winning attempt's line, once "Bravo!!" is dismissed.
inline constexpr std::u16string_view Won = u"Bravo!! Nouvelle partie : un nouveau code est tiré.";
// After the line of the attempt that showed the hidden code.
inline constexpr std::u16string_view SolutionShown = u"Code montré ; la partie continue avec le même code.";
// On "Nouvelle partie", each time it is pressed.
inline constexpr std::u16string_view NewGame = u"Lignes de la partie effacées, nouveau code tiré.";
// A key a peg box refuses: any but a digit, and Enter.
inline constexpr std::u16string_view RefusedKey = u"Refusé : un chiffre de 1 à 7.";
inline constexpr std::u16string_view RefusedEnter = u"Refusé : c'est Validation qui propose les pions.";
// A peg box brought within the bounds as the focus leaves it: its number, its value and its
// colour's description.
inline constexpr std::u16string_view Corrected = u"Pion %1 corrigé : %2. %3.";
// The record's description: what it holds, then the current game's lines (%1, at least one).
inline constexpr std::u16string_view RecordNoLine = u"Cette partie : aucune ligne.";
inline constexpr std::u16string_view RecordLines = u"Cette partie : %1 ligne(s), à lire avec la flèche haut.";
} // namespace news

// The peg boxes' arrow buttons, as screen readers name them.
inline constexpr std::u16string_view StepUpName = u"Augmenter";
inline constexpr std::u16string_view StepDownName = u"Diminuer";

} // namespace devinor::window
