// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Tells every top-level window that the player's app mode changed, as Windows' settings do once
// they have written it (WM_SETTINGCHANGE, "ImmersiveColorSet"): Wine sends nothing for a
// registry value written. Exit status 0 once every window had the message.
#include <windows.h>

int main()
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                               reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 10000, &result)
               ? 0
               : 1;
}
