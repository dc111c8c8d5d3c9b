// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Asks the window titled by the argument for its UI Automation element, once, as a screen
// reader does on its first look at a program: the program's UI Automation bridge starts
// serving from then on. Exit status 0 once the window answered, 1 when there is no such window.
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    // UiaRootObjectId: the element of the window itself.
    constexpr LPARAM RootObjectId = -25;
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_GETOBJECT, 0, RootObjectId, SMTO_ABORTIFHUNG, 10000, &result) ? 0 : 1;
}
