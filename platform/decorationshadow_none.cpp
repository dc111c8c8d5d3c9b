// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/decorationshadow.h"

namespace devinor::platform {

// Before Qt 6.8, and on Windows, no frame Qt draws has a shadow.
QMargins DecorationShadow(const QWindow &)
{
    return {};
}

} // namespace devinor::platform
