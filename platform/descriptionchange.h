// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

namespace devinor::platform {

// Sends a change of a control's accessible description to screen readers, with its text, where
// Qt's own bridge would not carry it right; false when the event is left to Qt's bridge. On
// Linux desktops it goes over AT-SPI, on the connection Qt's bridge registered with the
// accessibility bus (false with no such bus); on Windows, Qt's UI Automation bridge carries the
// change itself, so it is always left to it.
bool SendDescriptionChange(QAccessibleEvent *event);

} // namespace devinor::platform
