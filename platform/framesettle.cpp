// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/framesettle.h"

#include "platform/platformnames.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace devinor::platform {

FrameSettle::FrameSettle(QWidget *window, std::function<void()> hide)
    : QObject(window)
    , window(window)
    , hide(std::move(hide))
{
    longestWait.setSingleShot(true);
    longestWait.setInterval(LongestWaitMs);
    connect(&longestWait, &QTimer::timeout, this, &FrameSettle::Settle);
    // The window's own closes reach its native window first, made when it is first shown.
    window->installEventFilter(this);
}

namespace {
// Whether frames are answered on a thread of Qt's own, racing the window's close.
bool FramesAnsweredApart()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return IsWaylandPlatform(QGuiApplication::platformName().toStdString());
#else
    return false;
#endif
}
} // namespace

void FrameSettle::WhenDestroyable(QObject *context, std::function<void()> then)
{
    if (FramesAnsweredApart())
        QTimer::singleShot(DestroyDelayMs, context, std::move(then));
    else
        then();
}

bool FrameSettle::Settled()
{
    if (settled) {
        settled = false;
        return true;
    }
    if (waiting)
        return false;
    QWindow *handle = window->windowHandle();
    if (!handle || !window->isVisible() || !FramesAnsweredApart())
        return true;
    waiting = true;
    handle->requestUpdate();
    longestWait.start();
    return false;
}

bool FrameSettle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            && window->windowHandle() && window->windowHandle() != watchedHandle) {
            watchedHandle = window->windowHandle();
            watchedHandle->installEventFilter(this);
        }
        return false;
    }
    if (watched != watchedHandle)
        return false;
    if (event->type() == QEvent::Close && !Settled()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::UpdateRequest && waiting) {
        // An update may come from the answer to one frame while the next is already out, and
        // that answer's update is let through before the answering thread is done: a second
        // update, asked for once the first has come, comes only when no frame is out.
        if (!confirming) {
            confirming = true;
            watchedHandle->requestUpdate();
            return true;
        }
        // Let go before the window draws again: a new frame would ask for a new callback.
        Settle();
        return true;
    }
    return false;
}

void FrameSettle::Settle()
{
    if (!waiting)
        return;
    waiting = false;
    confirming = false;
    longestWait.stop();
    settled = true;
    hide();
    // A hide that did not ask, or that was refused, leaves nothing settled for later.
    settled = false;
}

} // namespace devinor::platform
