// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Windows, screen readers listen on UI Automation, which Qt's own bridge serves whole.
#include "platform/descriptionchange.h"

namespace devinor::platform {

bool SendDescriptionChange(QAccessibleEvent *)
{
    return false;
}

} // namespace devinor::platform
