// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Linux desktops, screen readers listen on AT-SPI, over the accessibility bus.
#include "platform/screenreaders.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace devinor::platform {

namespace {
// What this relies on of Qt 6.4's AT-SPI bridge (QtGui, src/gui/accessible/linux): the bridge
// connects to the accessibility bus under the connection name "a11y"
// (DBusConnection::connectA11yBus in dbusconnection.cpp), and names each object by
// QSPI_OBJECT_PATH_PREFIX, "/org/a11y/atspi/accessible/", followed by its
// QAccessible::uniqueId, the application itself being QSPI_OBJECT_PATH_ROOT, that prefix and
// "root" (AtSpiAdaptor::pathForInterface in atspiadaptor.cpp). A later Qt that changes either
// is seen at once: the Orca test hears no description change.
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
} // namespace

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

} // namespace devinor::platform
