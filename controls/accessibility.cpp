// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/accessibility.h"

#include "controls/screenreaders.h"
#include "controls/tspineditaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace devinor::controls {

namespace {
// The update handler installed before ours, if any, which receives every event we do not send.
// A static because Qt's handler is a bare function, with no object to hold it.
QAccessible::UpdateHandler previousHandler = nullptr;

// The interfaces of our controls. Qt asks with each class of an object in turn, the most
// derived first, so a window derived from TForm is asked for as a TForm too.
QAccessibleInterface *ControlAccessible(const QString &className, QObject *object)
{
    if (className == u"devinor::controls::TForm")
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Window);
    if (className == u"devinor::controls::TSpinEdit")
        return TSpinEditAccessible::Create(className, object);
    return nullptr;
}

void UpdateAccessibility(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged && QAccessible::isActive()
        && SendDescriptionChange(event))
        return;
    // Everything else, and a description change with no bus, goes on as it would have: to the
    // handler installed before ours, or, with none, the usual way to the bridge.
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // Handing it to the bridge means no handler for a moment; whichever handler is in force
    // (ours, or one installed after ours that passed the event on) is put back.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}
} // namespace

void SetUpAccessibility()
{
    static const bool done = [] {
        QAccessible::installFactory(&ControlAccessible);
        previousHandler = QAccessible::installUpdateHandler(&UpdateAccessibility);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace devinor::controls
