// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/beep.h"

#include <QApplication>

namespace devinor::controls {

void Beep()
{
    QApplication::beep();
}

} // namespace devinor::controls
