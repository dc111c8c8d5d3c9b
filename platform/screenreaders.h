// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

namespace devinor::platform {

// What Linux desktops' screen readers need beyond Qt's own bridge before Qt 6.8, which has no
// announcements: news is then a change of a control's description, and this carries it where
// Qt's bridge would not. Without it, Orca 43 hears no news (the Orca test). From Qt 6.8 on,
// Qt's announcements carry the news, and none of this is built.

// Sends a change of a control's accessible description to screen readers, with its text, over
// AT-SPI, on the connection Qt's bridge registered with the accessibility bus; false, the event
// left to Qt's bridge, with no such bus.
bool SendDescriptionChange(QAccessibleEvent *event);

} // namespace devinor::platform
