// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/heldkeys.h"

namespace devinor::platform {

// On Windows, screen readers read keys from the system itself: Qt holds none for them.
void ReleaseKeysHeldForScreenReaders()
{}

} // namespace devinor::platform
