// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/framewatch.h"

#include "platform/decorationshadow.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace devinor::controls {

QMargins DrawnFrame(const QWindow &window)
{
    // Less the shadow a frame may carry: the player sees none of it.
    const QMargins frame = window.frameMargins() - platform::DecorationShadow(window);
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    // Nor is a frame window at the window's own corner, larger only to the right and below: it
    // is seen before it is placed around the window (openbox, busy).
    if (frame.left() == 0 && frame.top() == 0)
        return {};
    return frame;
}

FrameWatch::FrameWatch(QWidget *window, std::function<bool()> look, int lookCount)
    : QObject(window)
    , window(window)
    , look(std::move(look))
    , lookCount(lookCount)
{
    timer.setInterval(LookIntervalMs);
    connect(&timer, &QTimer::timeout, this, [this] {
        if (--looksLeft <= 0)
            timer.stop();
        Look();
    });
    window->installEventFilter(this);
}

void FrameWatch::Start()
{
    watching = true;
    looksLeft = lookCount;
    timer.start();
    Look();
}

void FrameWatch::Stop()
{
    watching = false;
    timer.stop();
}

void FrameWatch::Look()
{
    if (watching && look())
        Stop();
    else if (!timer.isActive())
        watching = false;
}

bool FrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            Look();
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace devinor::controls
