// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/arrowbutton.h"

#include <QMouseEvent>

namespace devinor::controls {

ArrowButton::ArrowButton(Qt::ArrowType arrow, QWidget *parent)
    : QToolButton(parent)
{
    setArrowType(arrow);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    repeat.setSingleShot(true);
    repeat.setTimerType(Qt::PreciseTimer);
    connect(&repeat, &QTimer::timeout, this, &ArrowButton::Repeat);
}

void ArrowButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    emit Stepped();
    repeat.start(FirstRepeatMs);
}

void ArrowButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        repeat.stop();
    QToolButton::mouseReleaseEvent(event);
}

void ArrowButton::Repeat()
{
    // Only while the pointer holds the button down over it, as with any held button.
    if (isDown())
        emit Stepped();
    repeat.start(RepeatMs);
}

} // namespace devinor::controls
