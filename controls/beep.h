// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::controls {

// Sounds the desktop's bell, as a control does when it refuses a key.
void Beep();

} // namespace devinor::controls
