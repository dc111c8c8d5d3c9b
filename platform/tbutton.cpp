#include "tbutton.h"

#include <QKeyEvent>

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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
