// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// Every word the game shows or says, in French and in UTF-8: the window's captions, what screen
// readers hear of its controls and of the game's news, the colours' names, the messages and the
// record's lines. %1, %2 … are filled in where noted.
namespace devinor::rules::texts {

// The window's caption.
inline constexpr std::string_view WindowCaption = "Devinor";

// The controls: their captions, the names screen readers hear when a control has no caption of
// its own, and what they hear of it beyond its name.
// The group's caption keeps the game's own spelling; screen readers are spared the missing letter.
inline constexpr std::string_view ProposalCaption = "Votre propostion";
inline constexpr std::string_view ProposalName = "Votre proposition";
inline constexpr std::string_view Validation = "Validation";
inline constexpr std::string_view ValidationDescription = "Proposer les six pions";
inline constexpr std::string_view Quitter = "Quitter";
inline constexpr std::string_view QuitterDescription = "Fermer le jeu";
inline constexpr std::string_view RecordName = "Historique des propositions";
inline constexpr std::string_view RecordDescription =
    "Une ligne par proposition : numéro, pions, noirs et blancs";
inline constexpr std::array<std::string_view, 6> PegNames{"Pion 1", "Pion 2", "Pion 3",
                                                          "Pion 4", "Pion 5", "Pion 6"};
inline constexpr std::string_view NouvellePartie = "Nouvelle partie";
inline constexpr std::string_view NouvellePartieDescription = "Effacer cette partie et tirer un nouveau code";
inline constexpr std::string_view Abandon = "Abandon";
inline constexpr std::string_view AbandonDescription = "Montrer le code caché";

// The colour of peg 1 to 7, and what screen readers hear of a peg box's colour (%1, its name),
// or of a box whose text names none.
inline constexpr std::array<std::string_view, 7> ColourNames{"orange", "bleu ciel", "vert bleuté", "jaune",
                                                             "bleu",   "vermillon", "pourpre"};
inline constexpr std::string_view Colour = "Couleur %1";
inline constexpr std::string_view NoColour = "Aucune couleur";

// The messages: a won game, and the hidden code (its pegs follow).
inline constexpr std::string_view Won = "Bravo!!";
inline constexpr std::string_view Solution = "Il fallait trouver: ";

// An attempt's line in the record ends with its score: the blacks, these words, the whites and
// the last ones.
inline constexpr std::string_view BlacksAnd = " noir(s) et ";
inline constexpr std::string_view Whites = " blanc(s)";

// What screen readers are told as the game goes, beyond what the controls show. Each is said as
// the description of the control that has the focus.
namespace news {
// After a winning attempt's line, once "Bravo!!" is dismissed.
inline constexpr std::string_view Won = "Bravo!! Nouvelle partie : un nouveau code est tiré.";
// After the line of the attempt that showed the hidden code.
inline constexpr std::string_view SolutionShown = "Code montré ; la partie continue avec le même code.";
// On "Nouvelle partie", each time it is pressed.
inline constexpr std::string_view NewGame = "Lignes de la partie effacées, nouveau code tiré.";
// A key a peg box refuses: any but a digit, and Enter.
inline constexpr std::string_view RefusedKey = "Refusé : un chiffre de 1 à 7.";
inline constexpr std::string_view RefusedEnter = "Refusé : c'est Validation qui propose les pions.";
// A peg box brought within the bounds as the focus leaves it: its number, its value and its
// colour's description.
inline constexpr std::string_view Corrected = "Pion %1 corrigé : %2. %3.";
// The record's description: what it holds, then the current game's lines (%1, at least one).
inline constexpr std::string_view RecordNoLine = "Cette partie : aucune ligne.";
inline constexpr std::string_view RecordLines = "Cette partie : %1 ligne(s), à lire avec la flèche haut.";
} // namespace news

// What the program writes to standard error after Qt's own words when Qt gives up at its start:
// the program's name, why no window can open (Qt could start no platform, or the one it started,
// %1, has no screen), the variables that chose them, each set, unset or empty, and what to do.
namespace start {
inline constexpr std::string_view Program = "devinor: ";
inline constexpr std::string_view NoPlatform = "Qt n'a pu démarrer aucune plateforme";
inline constexpr std::string_view NoScreen = "la plateforme « %1 » de Qt n'a aucun écran";
inline constexpr std::string_view Unset = " non défini";
inline constexpr std::string_view Empty = " vide";
inline constexpr std::string_view WhatToDo =
    "lancez le jeu depuis une session de bureau, ou nommez un affichage avec DISPLAY ou WAYLAND_DISPLAY.";
} // namespace start

} // namespace devinor::rules::texts
