#include "keys.h"

#include <QKeyEvent>

bool IsCommand(const QKeyEvent &event)
{
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
