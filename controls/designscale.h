// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace devinor::controls {

// The resolution rule, as plain arithmetic: where a design made for 120 pixels per inch, with
// a window font 13 pixels high, stands on a given screen. The resolution that counts is the
// screen's in device pixels: its logical resolution times its device pixel ratio.
// - At 120, everything stands as designed, in device pixels.
// - Above 120, everything grows by the resolution over 120: positions, sizes, font heights and
//   the window's outer size, so that the window keeps its design's proportions.
// - Below 120, the font's height follows the resolution, and positions, sizes and font heights
//   follow the font's text height, while the window keeps its designed outer size.
// The window's position on the screen is the designed one, in device pixels, at any
// resolution. Every result is in logical pixels, what Qt's widgets take.
struct DesignScale
{
    static constexpr int DesignPixelsPerInch = 120;
    static constexpr int DesignFontHeight = 13;

    int pixelsPerInch;      // the screen's logical resolution
    qreal devicePixelRatio; // the screen's device pixels per logical pixel
    int textHeight;         // the window font's text height, at WindowFontHeight() pixels
    int designTextHeight;   // the same face's text height at DesignFontHeight pixels

    // The window font's pixel height at a logical resolution, whichever rule applies.
    static int WindowFontHeight(int pixelsPerInch);

    // The resolution in device pixels, which chooses among the three rules.
    int DevicePixelsPerInch() const;
    // Whether the design grows with the screen: at 120 device pixels per inch and above.
    bool Grows() const;
    // A designed length: a font height, or a size where edges do not matter.
    int Scaled(int designPixels) const;
    // A designed rectangle within its parent. Grown, its edges are rounded rather than its
    // size, so that neighbours that touch in the design still touch.
    QRect Placed(int left, int top, int width, int height) const;
    // The window's designed position on the screen, in device pixels, and its designed outer
    // size.
    QPoint WindowPosition(int left, int top) const;
    QSize WindowSize(int width, int height) const;
};

} // namespace devinor::controls
