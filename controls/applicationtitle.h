// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace devinor::controls {

// The title a program gets when none is set: its file name without the folder, cut at the
// first full stop, every letter after the first in lower case ("DEVINOR.EXE" gives "Devinor").
// Message boxes carry it as their caption.
QString ApplicationTitle(const QString &programFile);

// The title of the running program, from the file it runs from.
QString ApplicationTitle();

} // namespace devinor::controls
