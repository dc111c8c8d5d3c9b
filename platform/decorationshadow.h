// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWindow;

namespace devinor::platform {

// The invisible shadow counted in a window's frame margins, in the window's logical pixels;
// none where there is none. The player sees none of it, yet QWindow::frameMargins reports it
// as frame wherever the frame is drawn with its shadow and nothing tells the two apart: the
// frame Qt draws itself on Wayland from Qt 6.8 on (GNOME's Adwaita decoration), and weston's
// X window manager. A window sized by those margins stands smaller than asked on screen.
QMargins DecorationShadow(const QWindow &window);

} // namespace devinor::platform
