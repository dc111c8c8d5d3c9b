// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;
class QString;
class QWidget;

namespace devinor::platform {

// What this system's screen readers need beyond Qt's own bridge before Qt 6.8, which has no
// announcements: news is then a change of a control's description, and these carry it where
// Qt's bridge would not, one file per system: AT-SPI on Linux desktops, UI Automation on
// Windows. Without them, Orca 43 hears no news (the Orca test), and a Windows screen reader
// none apart from what it reads on focus (the Windows screen-reader test). From Qt 6.8 on,
// Qt's announcements carry the news, and none of this is built.

// Sends a change of a control's accessible description to screen readers, with its text, where
// Qt's own bridge would not carry it right; false when the event is left to Qt's bridge. On
// Linux desktops it goes over AT-SPI, on the connection Qt's bridge registered with the
// accessibility bus (false with no such bus); on Windows a description change is news to no
// screen reader (they read it when a control takes the focus), so it is left to Qt's bridge.
bool SendDescriptionChange(QAccessibleEvent *event);

// How news is to be heard.
enum class NewsKind {
    // The outcome of what the player did (a scored line, a new game, a refused key, a
    // corrected box): heard whole, never cut short by what comes after it.
    Outcome,
    // The state after each change of a control (a peg box's colour): the next one replaces
    // one not yet heard.
    Echo,
};

// Raises news said on control to screen readers that hear news apart from descriptions. On
// Windows it is a UI Automation notification on control's window, with control's object name
// as its activity, where the system has notifications (Windows 10 1709 on) and a client listens;
// on Linux desktops nothing, as Orca hears the control's description change itself.
void RaiseNews(QWidget *control, const QString &words, NewsKind kind);

} // namespace devinor::platform
