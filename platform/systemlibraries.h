// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::platform {

// Call first thing in main, before the application object is made. On Windows, the system
// libraries that Qt loads later by their bare names are loaded from the system's folder alone:
// each name is then the system's own library for the rest of the process, and a DLL of that
// name put beside the program (an unzipped download, say) never runs inside it. Elsewhere,
// nothing to do.
void LoadSystemLibrariesFromTheSystemFolder();

} // namespace devinor::platform
