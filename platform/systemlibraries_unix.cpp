// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/systemlibraries.h"

namespace devinor::platform {

// On Linux desktops, libraries come from the system's library path alone.
void LoadSystemLibrariesFromTheSystemFolder()
{}

} // namespace devinor::platform
