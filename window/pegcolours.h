// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace devinor::controls {
class TSpinEdit;
} // namespace devinor::controls

namespace devinor::window {

// The colour a peg number stands for, so that a peg box can show it behind its number.
struct PegColour
{
    QColor background; // the hue itself
    QColor text;       // black or white, whichever reads better on it
    QString name;      // in French, for screen readers
};

// The colour of the peg a box's text names: its whole number when that is 1 to 7, as the box
// reads it ("+3" and "07" too); none for any other text.
std::optional<PegColour> PegColourOf(QStringView text);

// The contrast ratio between two colours as accessibility guidelines define it (1 to 21).
double ContrastRatio(const QColor &a, const QColor &b);

// What screen readers hear of the colour a peg box's text names: "Couleur bleu", or
// "Aucune couleur".
QString PegColourDescription(QStringView text);

// Tints a peg box with the colour its text names, or none. The number stays what is shown,
// read and recorded.
void ShowPegColour(controls::TSpinEdit *pion);

} // namespace devinor::window
