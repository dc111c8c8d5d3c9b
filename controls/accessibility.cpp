// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace devinor::controls {

namespace {
// The interfaces of our controls. Qt asks with each class of an object in turn, the most
// derived first, so a window derived from TForm is asked for as a TForm too.
QAccessibleInterface *ControlAccessible(const QString &className, QObject *object)
{
    if (className == u"devinor::controls::TForm")
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}
} // namespace

void SetUpAccessibility()
{
    static const bool done = [] {
        QAccessible::installFactory(&ControlAccessible);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace devinor::controls
