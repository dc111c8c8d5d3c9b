// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/accessibility.h"

#include "platform/tform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace devinor::platform {

namespace {
// Where AT-SPI objects of this program live on the accessibility bus, as Qt's bridge names them.
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

QAccessibleInterface *FormAccessible(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

// Sends the AT-SPI PropertyChange signal of a description change, with the description, on the
// connection Qt's bridge registered with the accessibility bus. False when there is none.
bool SendDescriptionChange(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->isValid())
        return false;
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return false;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root"));
    application.endStructure();
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(iface->text(QAccessible::Description)))
           << QVariant::fromValue(application);
    return bus.send(signal);
}

void UpdateAccessibility(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged && QAccessible::isActive()
        && SendDescriptionChange(event))
        return;
    // Everything else, and a description change with no bus, goes the usual way to the bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&UpdateAccessibility);
}
} // namespace

void SetUpAccessibility()
{
    static const bool done = [] {
        QAccessible::installFactory(&FormAccessible);
        QAccessible::installUpdateHandler(&UpdateAccessibility);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace devinor::platform
