// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Windows, screen readers listen on UI Automation, whose Qt bridge serves the controls;
// news is raised here as UI Automation notifications.
#include "platform/screenreaders.h"

#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace devinor::platform {

namespace {
// UI Automation's NotificationKind and NotificationProcessing (UIAutomationCore.h, Windows 10
// 1709), which mingw-w64's headers lack.
enum : int { NotificationKindActionCompleted = 2, NotificationKindOther = 4 };
enum : int { NotificationProcessingImportantAll = 0, NotificationProcessingImportantMostRecent = 1 };

using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *provider, int kind,
                                                 int processing, BSTR displayString, BSTR activityId);
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND hwnd, IRawElementProviderSimple **provider);
using ClientsAreListening = BOOL(WINAPI *)();

// The functions of UI Automation's core that news needs, looked up once, at the first news:
// UiaRaiseNotificationEvent is missing before Windows 10 1709 (and under Wine 8), where the
// game must start and run all the same; there news is heard only through the descriptions
// read on focus.
struct AutomationCore
{
    RaiseNotificationEvent raiseNotification = nullptr;
    HostProviderFromHwnd hostProvider = nullptr;
    ClientsAreListening clientsListening = nullptr;
};

template<typename Function>
Function Resolve(HMODULE module, const char *name)
{
    // Through a function type of no arguments, which converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const AutomationCore &Core()
{
    static const AutomationCore core = [] {
        AutomationCore found;
        // From the system's folder only, never from the program's or the current one.
        HMODULE module = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module)
            return found;
        found.raiseNotification = Resolve<RaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");
        found.hostProvider = Resolve<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
        found.clientsListening = Resolve<ClientsAreListening>(module, "UiaClientsAreListening");
        if (!found.raiseNotification || !found.hostProvider || !found.clientsListening)
            found = {};
        return found;
    }();
    return core;
}

BSTR ToBstr(const QString &text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), static_cast<UINT>(text.size()));
}
} // namespace

bool SendDescriptionChange(QAccessibleEvent *)
{
    return false;
}

void RaiseNews(QWidget *control, const QString &words, NewsKind kind)
{
    const AutomationCore &core = Core();
    if (!core.raiseNotification || !core.clientsListening())
        return;
    // Our controls have no window handle of their own: the news is raised on their window's,
    // which screen readers take as the application's (NVDA and Narrator speak a notification of
    // the application in the foreground, whatever element it comes from). Only a window the
    // system knows: not one yet to be shown, nor one of another platform plugin.
    const QWindow *window = control->window()->windowHandle();
    if (!window || !window->handle())
        return;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    if (!IsWindow(hwnd))
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(core.hostProvider(hwnd, &provider)) || !provider)
        return;
    // An outcome is heard whole (ImportantAll: neither dropped nor replaced by the next
    // keystroke's echo); a peg box's colour after each change is replaced by the next one
    // (ImportantMostRecent), so fast typing is not followed by a string of stale colours.
    const bool outcome = kind == NewsKind::Outcome;
    BSTR displayString = ToBstr(words);
    BSTR activityId = ToBstr(control->objectName());
    core.raiseNotification(provider, outcome ? NotificationKindActionCompleted : NotificationKindOther,
                           outcome ? NotificationProcessingImportantAll : NotificationProcessingImportantMostRecent,
                           displayString, activityId);
    SysFreeString(displayString);
    SysFreeString(activityId);
    provider->Release();
}

} // namespace devinor::platform
