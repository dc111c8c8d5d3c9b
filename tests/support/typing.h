// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Types text into widget one key at a time, each character as the text of its key press, so
// that characters outside Latin-1 arrive as a keyboard would send them.
void TypeText(QWidget *widget, const QString &text);
