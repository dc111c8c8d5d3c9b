// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The hint on Linux desktops, where Qt's platform is a display server (X11, Wayland) or another
// of its platforms, chosen by the environment.
#include "app/failedstart.h"

#include "app/starthint.h"

#include <QGuiApplication>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace devinor::app {

namespace {

// The handler every message is passed on to, the environment Qt was given and the thread that
// makes the application object: set before Qt starts, and read only after, by threads Qt
// starts meanwhile. Whether PassOn is still Qt's handler: the main thread's alone.
QtMessageHandler passedOn = nullptr;
StartEnvironment asked;
std::thread::id making;
bool watching = false;

std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Writes the hint after everything said so far, and ends the program as a failed start ends:
// status 1, and nothing run that the half-made application object could trip on.
[[noreturn]] void EndWithHint(const std::string &started)
{
    std::fflush(nullptr);
    std::string line = StartHint(asked, started) + "\n";
    std::string_view bytes = line;
    while (!bytes.empty()) {
        const ssize_t written = write(STDERR_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    _exit(EXIT_FAILURE);
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    passedOn(type, context, text);
    // Qt ends the program once its fatal message is said, with an abort and a core. Given on
    // the thread that makes the application object, once the object is under way and while no
    // platform is up, it is Qt giving up on every platform it was asked for: the hint follows,
    // in place of the core. Qt's other fatal messages, fatal warnings among them, end the
    // program as Qt ends it.
    if (type == QtFatalMsg && std::this_thread::get_id() == making && QCoreApplication::instance()
        && QGuiApplication::platformName().isEmpty())
        EndWithHint({});
}

// Gives Qt's messages back to the handler in place before, once. passedOn stays as it is: a
// thread of Qt's may still be passing a message on.
void GiveBack()
{
    if (watching)
        qInstallMessageHandler(passedOn);
    watching = false;
}

} // namespace

HintOnFailedStart::HintOnFailedStart()
{
    asked = {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
    making = std::this_thread::get_id();
    passedOn = qInstallMessageHandler(&PassOn);
    watching = true;
}

HintOnFailedStart::~HintOnFailedStart()
{
    GiveBack();
}

void HintOnFailedStart::Made()
{
    GiveBack();
    if (!QGuiApplication::primaryScreen())
        EndWithHint(QGuiApplication::platformName().toStdString());
}

} // namespace devinor::app
