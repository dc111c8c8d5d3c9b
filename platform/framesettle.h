// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

class QWidget;

namespace devinor::platform {

// Holds a top-level window's closing and hiding back until the display has answered its last
// frame, on Wayland before Qt 6.8.
//
// Qt 6.4's Wayland plugin answers the compositor's frame callbacks on a thread of its own, and
// a window closed or hidden while that thread is answering one destroys the callback a second
// time, or is freed under it: the program aborts. A window's update request is delivered only
// once its last frame callback has been answered; closed or hidden then, before it draws again,
// the window leaves nothing to race. Every close of the window's own (from Qt, from the
// compositor, from the player) passes here, and whatever else would hide it asks Settled
// first. Without it, Program.PlaysNativelyOnWaylandWithItsMessagesAttached, whose frames are
// answered late, fails on Qt 6.4 in every run; Qt 6.8 answers frames without the race, and
// there, as elsewhere (X11, Windows, offscreen), nothing waits.
class FrameSettle : public QObject
{
public:
    // A compositor that withholds frames from a window it does not show (a minimised one)
    // never answers the last: the window is then let go after this long.
    static constexpr int LongestWaitMs = 1000;

    // Once the window is let go, the thread that answered its last frame may still be taking
    // its last steps on it (Qt 6.4 lets the update through before it is done), and a machine
    // under load may hold that thread up: the window is destroyed, and the program ends, this
    // much later.
    static constexpr int DestroyDelayMs = 100;

    // Runs `then`, which destroys a window let go or ends the program, once it may: from the
    // event loop DestroyDelayMs later, within `context`'s life, or at once where nothing waits.
    static void WhenDestroyable(QObject *context, std::function<void()> then);

    // `hide` closes or hides the window once it may, asking Settled again on its way.
    FrameSettle(QWidget *window, std::function<void()> hide);

    // Whether the window may be closed or hidden now; true once for each time it settles.
    // When not, `hide` runs as soon as it may, from the event loop; asking again meanwhile
    // starts nothing more.
    bool Settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Settle();

    QWidget *window;
    std::function<void()> hide;
    QPointer<QWindow> watchedHandle;
    QTimer longestWait;
    bool waiting = false;
    bool confirming = false;
    bool settled = false;
};

} // namespace devinor::platform
