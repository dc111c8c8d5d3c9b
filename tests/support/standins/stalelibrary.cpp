// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A library of the right name and none of the right functions, as a stale or half-installed copy
// would be: built as libxcb-icccm.so.4, which Qt's X11 platform alone needs and binds at once
// when it is loaded, it keeps that platform's plugin from loading wherever it is found first
// (LD_LIBRARY_PATH).
extern "C" {
__attribute__((visibility("default"))) int devinor_stale_library = 0;
}
