// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "window/pegcolours.h"

#include "controls/tspinedit.h"
#include "controls/wholenumber.h"
#include "window/layout.h"

#include <array>
#include <cmath>

namespace devinor::window {

namespace {
// Seven hues of the Okabe–Ito palette, chosen to stay distinct for people with the common
// colour-vision deficiencies (deuteranopia, protanopia, tritanopia). Its black is left out, as
// it would not read as a colour behind a number. Their names are the words table's.
constexpr std::array<QRgb, 7> Hues{
    0xE69F00, // 1: orange
    0x56B4E9, // 2: sky blue
    0x009E73, // 3: bluish green
    0xF0E442, // 4: yellow
    0x0072B2, // 5: blue
    0xD55E00, // 6: vermillion
    0xCC79A7, // 7: reddish purple
};
static_assert(Hues.size() == texts::ColourNames.size());

double RelativeLuminance(const QColor &c)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<PegColour> PegColourOf(QStringView text)
{
    const auto number = controls::ParseWholeNumber(text);
    if (!number || *number < 1 || *number > static_cast<int>(Hues.size()))
        return std::nullopt;
    const auto colour = static_cast<std::size_t>(*number - 1);
    const QColor background = QColor::fromRgb(Hues[colour]);
    const QColor black = Qt::black;
    const QColor white = Qt::white;
    const QColor ink = ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
    return PegColour{background, ink, DesignText(texts::ColourNames[colour])};
}

QString PegColourDescription(QStringView text)
{
    const auto colour = PegColourOf(text);
    return colour ? DesignText(texts::Colour).arg(colour->name) : DesignText(texts::NoColour);
}

void ShowPegColour(controls::TSpinEdit *pion)
{
    const auto colour = PegColourOf(pion->Text());
    pion->SetTint(colour ? colour->background : QColor(), colour ? colour->text : QColor());
}

} // namespace devinor::window
