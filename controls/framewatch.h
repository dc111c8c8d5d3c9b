// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace devinor::controls {

// Watches a top-level window, from each showing on, until the window manager's frame around it
// is known, and calls `look` whenever it may have become known: at the showing, on the window's
// moves, resizes and activations, and every LookIntervalMs for LookCount looks, since Qt learns
// of the frame from the window manager at no particular moment. The window calls Start at each
// showing, once its own handling of the show has sized it. `look` says whether it is done; the
// watch then stops until the next showing. It also stops when the window's state changes
// (minimised, maximised, full screen or back): a state the desktop or the player chose is
// theirs, and the window decides whether to start the watch again.
class FrameWatch : public QObject
{
public:
    static constexpr int LookIntervalMs = 25;
    static constexpr int LookCount = 40; // a second in all

    FrameWatch(QWidget *window, std::function<bool()> look);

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
    int looksLeft = 0;
    bool watching = false;
};

} // namespace devinor::controls
