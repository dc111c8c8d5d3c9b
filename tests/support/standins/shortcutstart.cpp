// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Starts a program as Windows' shell starts a shortcut's target: the shortcut's "Run" setting
// reaches the program as a show value in its start-up information (STARTF_USESHOWWINDOW), and
// the program is left to apply it. Waits for the program and ends with its exit status.
// Usage: shortcutstart SHOW-VALUE PROGRAM   (7, SW_SHOWMINNOACTIVE, for "Run: Minimised")
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::wcstoul(argv[1], nullptr, 10));
    std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
