// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::controls {

// Sounds the desktop's bell, as a control does when it refuses a key.
void Beep();

// How many times Beep has sounded since the program started; lets tests hear refusals.
int BeepCount();

} // namespace devinor::controls
