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
#include <QWidget>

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

// The update handler installed before ours, if any, which receives every event we do not send.
QAccessible::UpdateHandler previousHandler = nullptr;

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
        QAccessible::installFactory(&FormAccessible);
        previousHandler = QAccessible::installUpdateHandler(&UpdateAccessibility);
        return true;
    }();
    Q_UNUSED(done);
}

void Announce(QWidget *control, const QString &text)
{
    if (control->accessibleDescription() == text)
        control->setAccessibleDescription(QString());
    control->setAccessibleDescription(text);
}

} // namespace devinor::platform
