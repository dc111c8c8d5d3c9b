// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Linux desktops, keys reach screen readers through AT-SPI's registry, on the accessibility
// bus.
#include "platform/heldkeys.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QThread>

namespace devinor::platform {

namespace {
// The bridge waits 100 ms for the registry's answer to a key, on a coarse timer (5% late at
// most), then hands the key back itself; the rest is for its thread to queue the outcome.
constexpr int AnswerLimitMs = 150;
} // namespace

void ReleaseKeysHeldForScreenReaders()
{
    // The bridge's connection to the accessibility bus, by the name Qt gives it
    // (DBusConnection::connectA11yBus in src/gui/accessible/linux/dbusconnection.cpp): there is
    // none until a screen reader is on.
    if (!QDBusConnection(QStringLiteral("a11y")).isConnected())
        return;
    // Every key the bridge holds went to the registry before the event loop returned. The
    // registry's answers may come in any order (it answers others while a screen reader
    // thinks over a key), so the bridge's own limit is waited out, and then its outcomes,
    // queued for this thread meanwhile, are taken: queued calls only, so that no key or other
    // input is handled after the end.
    QThread::msleep(AnswerLimitMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace devinor::platform
