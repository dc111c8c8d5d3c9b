// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/failedstart.h"

namespace devinor::app {

HintOnFailedStart::HintOnFailedStart() = default;

HintOnFailedStart::~HintOnFailedStart() = default;

void HintOnFailedStart::Made()
{}

} // namespace devinor::app
