// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::platform {

// Call once the event loop has returned, while the program's windows still exist, and before
// SettleDisplayBeforeExit. It returns once Qt holds no key for screen readers any more.
// On Linux desktops, Qt's AT-SPI bridge (QSpiApplicationAdaptor, Qt 6.4 to 6.8) passes each
// key a window gets to the screen readers' registry first, while a screen reader listens, and
// holds the key until the registry answers, or for 100 ms at most: then it frees the key (a
// screen reader took it) or sends it on to its window. It frees nothing it holds otherwise, so
// keys still held when the program ends are lost: LeakSanitizer reports a leak made by the
// bridge, in about one exit in four of a run of random keys with a screen reader listening.
// So those 100 ms are waited out, and the bridge then takes its answers or its time-outs.
// Keys it sends on stay queued for their window, which deletes them unread as it goes:
// none reaches a control after the end.
// Elsewhere (Windows, offscreen, no screen reader) nothing is held.
void ReleaseKeysHeldForScreenReaders();

} // namespace devinor::platform
