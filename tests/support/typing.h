// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStyle>

#include <utility>

class QWidget;

// Types text into widget one key at a time, each character as the text of its key press, so
// that characters outside Latin-1 arrive as a keyboard would send them.
void TypeText(QWidget *widget, const QString &text);

// The line a spin box edits: where a program, a paste or a screen reader sets its text.
QLineEdit *EditorOf(const QAbstractSpinBox *box);

// The middle of one of a spin box's arrows (QStyle::SC_SpinBoxUp or SC_SpinBoxDown), where its
// style draws it.
QPoint ArrowOf(const QAbstractSpinBox *box, QStyle::SubControl arrow);

// A spin box's bounds, as screen readers read them.
std::pair<int, int> BoundsOf(QAbstractSpinBox *box);
