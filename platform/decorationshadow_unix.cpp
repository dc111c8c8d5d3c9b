// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Linux desktops: the shadows Qt counts as frame, on Wayland (the frame Qt draws from Qt 6.8
// on) and on X11 (weston's window manager).
#include "platform/decorationshadow.h"

#include "platform/platformnames.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#endif

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace devinor::platform {

namespace {

// The shadow weston's X window manager draws in its frame window around every window neither
// maximised nor full screen, in X pixels: its theme's margin, which it also reports as frame
// in _NET_FRAME_EXTENTS (38, 38, 59, 38 where 6, 6, 27, 6 are drawn, weston 14). A window sized
// by that frame stands 64 pixels narrower and shorter than asked. No property tells the shadow
// apart, and the window manager gives no other name.
constexpr int WestonShadow = 32;
constexpr std::string_view WestonManager = "Weston WM";

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t *connection, std::string_view name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The name the running window manager gives itself (_NET_SUPPORTING_WM_CHECK's _NET_WM_NAME);
// empty where none says.
std::string WindowManagerName(xcb_connection_t *connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const ReplyOf<xcb_get_property_reply_t> manager(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!manager || xcb_get_property_value_length(manager.get()) != sizeof(xcb_window_t))
        return {};
    const xcb_window_t managerWindow = *static_cast<xcb_window_t *>(xcb_get_property_value(manager.get()));
    const ReplyOf<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, managerWindow, Atom(connection, "_NET_WM_NAME"),
                         Atom(connection, "UTF8_STRING"), 0, 64),
        nullptr));
    if (!name)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(name.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(name.get()))};
}

QMargins X11Shadow(const QWindow &window)
{
    if (window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return {};
    // Only a frame that holds the shadow on every side has it to leave out (an older weston
    // says nothing of its frame at all). That is asked first: it costs nothing, and a frame so
    // wide on every side is rare, so the window manager is asked its name (round trips to the X
    // server, at each look for the frame) only where it may be weston.
    const int shadow = qRound(WestonShadow / window.devicePixelRatio());
    const QMargins frame = window.frameMargins();
    if (frame.left() < shadow || frame.top() < shadow || frame.right() < shadow || frame.bottom() < shadow)
        return {};
    auto *const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || WindowManagerName(x11->connection()) != WestonManager)
        return {};
    return {shadow, shadow, shadow, shadow};
}

QMargins WaylandShadow([[maybe_unused]] const QWindow &window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 on, the frame Qt draws itself on Wayland (the Adwaita decoration it picks on
    // GNOME) carries a 10-pixel shadow that QWindow::frameMargins reports as frame: a window
    // sized by those margins stands 20 pixels narrower and shorter than asked. No public Qt
    // call tells the shadow apart. Every window of Qt's Wayland platform is a QWaylandWindow;
    // its content margins are what it tells the compositor lies outside the window
    // (xdg_surface.set_window_geometry): the decoration's shadow, and margins an application
    // sets, which the game never does. They are in the platform's pixels, which the window's
    // are over Qt's own scale factor.
    const auto &native = static_cast<const QtWaylandClient::QWaylandWindow &>(*window.handle());
    const qreal factor = window.devicePixelRatio() / native.devicePixelRatio();
    const QMargins shadow = native.windowContentMargins();
    return {qRound(shadow.left() / factor), qRound(shadow.top() / factor), qRound(shadow.right() / factor),
            qRound(shadow.bottom() / factor)};
#else
    // Before Qt 6.8, no frame Qt draws has a shadow.
    return {};
#endif
}

} // namespace

QMargins DecorationShadow(const QWindow &window)
{
    if (!window.handle())
        return {};
    const std::string platform = QGuiApplication::platformName().toStdString();
    if (platform == "xcb")
        return X11Shadow(window);
    if (IsWaylandPlatform(platform))
        return WaylandShadow(window);
    return {};
}

} // namespace devinor::platform
