// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/designscale.h"

#include <QtNumeric>

namespace devinor::controls {

namespace {
// a * b / c rounded to the nearest whole, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product + (product >= 0 ? c / 2 : -c / 2)) / c);
}
} // namespace

int DesignScale::WindowFontHeight(int pixelsPerInch)
{
    return MulDiv(DesignFontHeight, pixelsPerInch, DesignPixelsPerInch);
}

int DesignScale::DevicePixelsPerInch() const
{
    return qRound(pixelsPerInch * devicePixelRatio);
}

bool DesignScale::Grows() const
{
    return DevicePixelsPerInch() >= DesignPixelsPerInch;
}

int DesignScale::Scaled(int designPixels) const
{
    // Grown, a design pixel is resolution / 120 device pixels, that is, the logical resolution
    // over 120 in logical pixels, whatever the device pixel ratio.
    if (Grows())
        return MulDiv(designPixels, pixelsPerInch, DesignPixelsPerInch);
    return MulDiv(designPixels, textHeight, designTextHeight);
}

QRect DesignScale::Placed(int left, int top, int width, int height) const
{
    if (Grows())
        return QRect(QPoint(Scaled(left), Scaled(top)),
                     QPoint(Scaled(left + width) - 1, Scaled(top + height) - 1));
    return QRect(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

QPoint DesignScale::WindowPosition(int left, int top) const
{
    return QPoint(qRound(left / devicePixelRatio), qRound(top / devicePixelRatio));
}

QSize DesignScale::WindowSize(int width, int height) const
{
    if (Grows())
        return QSize(Scaled(width), Scaled(height));
    return QSize(width, height);
}

} // namespace devinor::controls
