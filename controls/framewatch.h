// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QMargins;
class QWidget;
class QWindow;

namespace devinor::controls {

// The frame drawn around window as the player sees it, as margins (an invisible shadow left
// out); null while there is none yet. Qt reads the frame from the window manager's frame
// window as it stands, which may be before it frames the window: margins below zero are a
// frame window yet to get its size (KWin under X11 shows it at 1 × 1 at first), and a frame
// with nothing to the left or above, one yet to be placed around the window; neither is the
// window's frame.
QMargins DrawnFrame(const QWindow &window);

// Watches a top-level window, from each Start on, until the window manager's frame around it
// is known, and calls `look` whenever it may have become known: at the start, on the window's
// moves, resizes and activations, and every LookIntervalMs for LookCount looks, since Qt learns
// of the frame from the window manager at no particular moment. `look` says whether it is done;
// the watch then stops. When to start and stop is the window's own decision alone: the watch
// only looks.
class FrameWatch : public QObject
{
public:
    static constexpr int LookIntervalMs = 25;
    static constexpr int LookCount = 40; // a second in all

    // lookCount: how many looks a Start gives, LookCount unless told.
    FrameWatch(QWidget *window, std::function<bool()> look, int lookCount = LookCount);

    // Starts watching again, with a full count of looks, and looks once at once.
    void Start();
    void Stop();
    bool Watching() const { return watching; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Look();

    QWidget *window;
    std::function<bool()> look;
    QTimer timer;
    int lookCount;
    int looksLeft = 0;
    bool watching = false;
};

} // namespace devinor::controls
