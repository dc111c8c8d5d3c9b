// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/decorationshadow.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

namespace devinor::platform {

QMargins DecorationShadow(const QWindow &window)
{
    if (!window.handle() || !qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
        return {};
    // Every window of Qt's Wayland platform is a QWaylandWindow. Its content margins are what
    // it tells the compositor lies outside the window (xdg_surface.set_window_geometry): the
    // decoration's shadow, and margins an application sets, which the game never does. They
    // are in the platform's pixels, which the window's are over Qt's own scale factor.
    const auto &native = static_cast<const QtWaylandClient::QWaylandWindow &>(*window.handle());
    const qreal factor = window.devicePixelRatio() / native.devicePixelRatio();
    const QMargins shadow = native.windowContentMargins();
    return {qRound(shadow.left() / factor), qRound(shadow.top() / factor),
            qRound(shadow.right() / factor), qRound(shadow.bottom() / factor)};
}

} // namespace devinor::platform
