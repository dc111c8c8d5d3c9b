// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/systemlibraries.h"

#include <QtGlobal>

#include <windows.h>

namespace devinor::platform {

void LoadSystemLibrariesFromTheSystemFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's windows platform plugin, built with MinGW, loads UI Automation's core as
    // LoadLibraryA("uiautomationcore") when a screen reader first looks at a window: a bare
    // name, looked for in the program's folder before the system's. A library of that name
    // already loaded is the one every later load by name gets, so the system's is loaded here,
    // from System32 alone, and kept. Without it, a UIAutomationCore.dll beside devinor.exe
    // runs inside the game (the Windows DLL search test).
    LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
#endif
}

} // namespace devinor::platform
