// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include "controls/designscale.h"

#include <QFont>
#include <QScrollArea>

namespace devinor::controls {

class FrameWatch;

// The program's main window: a top-level window whose controls stand at fixed positions on a client area in
// the button-face colour, with scroll bars whenever the window is smaller than its controls.
//
// Positions, sizes and font heights are given as designed for 120 pixels per inch, where the
// window's font is 13 pixels high, and stand on the screen as DesignScale's rule says; grown,
// a frame thicker than the design's makes the window larger, not its controls hidden.
class TForm : public QScrollArea
{
    Q_OBJECT

public:
    // Before the application object exists: Qt's own scaling is kept to a whole number of
    // device pixels per logical pixel, and the form scales the rest itself, so that at 120, 144
    // or 168 pixels per inch every edge lands on a device pixel of its own and no text is
    // drawn at a fractional scale. A user's own request (QT_SCALE_FACTOR,
    // QT_SCALE_FACTOR_ROUNDING_POLICY) still applies on top.
    static void KeepScalingToWholePixels();

    // pixelsPerInch 0 takes the screen's logical resolution; the device pixel ratio is always
    // the screen's.
    explicit TForm(int pixelsPerInch = 0);

    // Where the controls go; their positions are relative to it.
    QWidget *Client() const { return client; }

    // The resolution rule on this form's screen, with the window font's text heights.
    const DesignScale &Scale() const { return scale; }

    // Places a control at designed coordinates within its parent. Grown, its edges are
    // rounded rather than its size, so that neighbours that touch in the design still touch.
    void Place(QWidget *control, int left, int top, int width, int height);
    // A font of the given family and designed height, falling back to the desktop's face of
    // that style when the family is missing.
    QFont DesignFont(const QString &family, QFont::StyleHint style, int designHeight) const;
    // The window's position on the screen and its outer size, the window manager's frame
    // included. The frame is known only once the window is on screen: until then the size is
    // taken for the client area, and it is made the outer size as soon as the frame is known,
    // once, before the window shows its first frame where the desktop allows it. That applies
    // to the window in its normal state only and never fights a choice of the desktop's or the
    // player's: a window that comes up maximised or full screen, or that someone else has
    // resized, keeps its size for good; one that comes up minimised is fitted once restored.
    // A window manager may still echo the size the window had before the fit, having taken it
    // from a frame drawn before the fit (Mutter does, as it maps the window): that size is
    // the program's own, stale, and is fitted again, until the window takes any size or
    // state of someone else's choosing.
    void SetBounds(int left, int top, int width, int height);
    // Takes the extent of the placed controls as the area that scroll bars must reach.
    void FitScrollRange();

protected:
    // The program ends with its window: closing it ends the event loop, and with it any
    // message box still up. The window closes once its last frame is answered (FrameSettle).
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Fits the outer size if it can now; true once nothing is left to do (fitted, or given up
    // to a state or size that someone else chose).
    bool FitOuterSize();
    // Fits again after a window manager's echo of the size before the fit.
    void UndoStaleSize();

    QWidget *client;
    QSize outerSize;  // still to be fitted once the frame is known; empty once done
    QSize clientSize; // the client size the program set with the bounds
    QSize staleSize;  // the client size the fit replaced, while an echo of it may still come
    QSize fittedSize; // the client size the fit chose
    int echoesLeft = 0;
    FrameWatch *frameWatch;
    DesignScale scale{};
};

} // namespace devinor::controls
