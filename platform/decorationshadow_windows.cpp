// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/decorationshadow.h"

namespace devinor::platform {

// On Windows, the frame Qt reads is the one the system draws, its invisible borders aside.
QMargins DecorationShadow(const QWindow &)
{
    return {};
}

} // namespace devinor::platform
