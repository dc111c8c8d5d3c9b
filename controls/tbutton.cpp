// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace devinor::controls {

TButton::TButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::focusInEvent(QFocusEvent *event)
{
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    setDefault(false);
    QPushButton::focusOutEvent(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Every press clicks, the held key's auto-repeats included.
        event->accept();
        click();
        return;
    case Qt::Key_Space:
        // The first press holds the button down and its release clicks; while the space bar is
        // held, each auto-repeat clicks too, the button staying down until the release.
        if (event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
            event->accept();
            const QPointer<TButton> alive(this);
            click();
            // A message the click raised has the keyboard now: the release goes to it.
            if (alive && hasFocus() && !QApplication::activeModalWidget())
                setDown(true);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
            if (QWidget *next = NextSibling(forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

QWidget *TButton::NextSibling(bool forward) const
{
    // The window's tab chain is a ring through every control; the siblings stand in it in
    // their tab order, so walking it round from here meets them in that order and wraps.
    for (QWidget *w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == parentWidget() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(parentWidget()))
            return w;
    }
    return nullptr;
}

} // namespace devinor::controls
