// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/startupwatch.h"

namespace devinor::app {

struct StartupWatch::State
{
};

StartupWatch::StartupWatch() = default;

StartupWatch::~StartupWatch() = default;

void StartupWatch::Opened()
{}

} // namespace devinor::app
