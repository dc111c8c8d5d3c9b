// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// On Linux desktops: the Wayland connection, read on Qt's own threads, is brought to rest.
#include "platform/displayexit.h"

#include "platform/platformnames.h"

#include <QGuiApplication>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <qpa/qplatformnativeinterface.h>
#endif

#include <chrono>
#include <thread>

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

namespace devinor::platform {

namespace {

constexpr std::chrono::milliseconds AnswerLimit{5000};

void Answered(void *data, wl_callback *, uint32_t)
{
    *static_cast<bool *>(data) = true;
}

const wl_callback_listener AnswerListener{Answered};

// Qt's connection to the compositor.
wl_display *QtsDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    // Qt 6.4 gives it only through its platform's native interface, a private header: without
    // it the program has no way to the connection, and could not bring it to rest.
    return static_cast<wl_display *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
#endif
}

} // namespace

void SettleDisplayBeforeExit()
{
    if (!IsWaylandPlatform(QGuiApplication::platformName().toStdString()))
        return;
    wl_display *const display = QtsDisplay();
    if (!display)
        return;
    // The answer is queued where none of Qt's threads dispatches: this thread alone takes it,
    // without reading the connection itself, so that it asks for no read either.
    wl_event_queue *const queue = wl_display_create_queue(display);
    auto *const onQueue = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(onQueue), queue);
    wl_callback *const answer = wl_display_sync(onQueue);
    wl_proxy_wrapper_destroy(onQueue);
    bool answered = false;
    wl_callback_add_listener(answer, &AnswerListener, &answered);
    wl_display_flush(display);
    const auto limit = std::chrono::steady_clock::now() + AnswerLimit;
    while (!answered && std::chrono::steady_clock::now() < limit) {
        if (wl_display_dispatch_queue_pending(display, queue) < 0)
            break; // the connection is lost: Qt says so and ends the program
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    wl_callback_destroy(answer);
    wl_event_queue_destroy(queue);
}

} // namespace devinor::platform
