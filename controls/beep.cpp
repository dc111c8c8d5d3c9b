// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/beep.h"

#include <QApplication>

namespace devinor::controls {

namespace {
// Process-wide as the bell itself: any control may sound it, and tests hear refusals through it.
int beeps = 0;
} // namespace

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount()
{
    return beeps;
}

} // namespace devinor::controls
