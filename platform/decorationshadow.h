// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWindow;

namespace devinor::platform {

// The invisible shadow Qt counts in a window's frame margins, in the window's logical pixels;
// none where there is none. From Qt 6.8 on, the frame Qt draws itself on Wayland (the Adwaita
// decoration it picks on GNOME) carries a 10-pixel shadow that QWindow::frameMargins reports as
// frame: a window sized by those margins stands 20 pixels narrower and shorter than asked on
// screen. No public Qt call tells the shadow apart.
QMargins DecorationShadow(const QWindow &window);

} // namespace devinor::platform
