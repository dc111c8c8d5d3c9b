// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::platform {

// Call once the event loop has returned, before the application object is destroyed, and run
// no event loop after it: Qt's teardown of its display connection then cannot hang.
// On Wayland, Qt 6.4 reads the connection on two threads of its own, and its main thread asks
// for each read of the first of them (wl_display_prepare_read) as it handles events. A read
// asked for just before the program ends, by a thread not yet run again (a loaded machine),
// is left unread by that thread when Qt stops it; the second thread, already reading, then
// waits for it for ever, and so does the program as it stops that one: the window is gone and
// the process stays. So the compositor is asked for one answer, on a queue of the program's
// own: it comes only through a read that every read then asked for has joined, after which
// the first thread asks for none until the main thread handles events again, which it does no
// more. A compositor that does not answer within five seconds is not waited for longer.
// Without it, a Qt program on Wayland on a loaded machine now and then never ends once its
// work is done (Qt stuck in ~QWaylandDisplay): the game, and the test programs, which call it
// too. Elsewhere (X11, Windows, offscreen) there is nothing to settle.
void SettleDisplayBeforeExit();

} // namespace devinor::platform
