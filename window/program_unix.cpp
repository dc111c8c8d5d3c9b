// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The start-up on Linux desktops (X11 and Wayland), where the display is a server the program
// connects to, GTK may be loaded by the desktop's platform theme, and the window manager applies
// its own rules to the window's first state.
#include "window/program.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace devinor::window {

void OpenStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0)
            continue;
        // The lowest free descriptor is this one: it becomes the null device.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened > STDERR_FILENO)
            close(opened);
    }
    // A handler that does nothing, rather than ignoring the signal: the programs the libraries
    // start (a bus daemon, a helper) get the usual behaviour back when they are executed.
    struct sigaction action{};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

const char *MissingDisplay()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view asked = platform ? platform : "";
    // Another platform (offscreen, a VNC server …) is Qt's to check.
    if (!asked.empty() && !asked.starts_with("xcb") && !asked.starts_with("wayland"))
        return nullptr;
    if (asked.starts_with("xcb")       ? set("DISPLAY")
        : asked.starts_with("wayland") ? set("WAYLAND_DISPLAY")
                                       : set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return nullptr;
    return "devinor: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "start it from a desktop session.";
}

namespace {
// Qt's messages while the display is being opened, to be given their usual way once it is.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler usualHandler = nullptr;
std::vector<HeldMessage> held;
// What the libraries beneath Qt write straight to the standard error meanwhile (Xlib's word on
// a refused connection, GTK's warnings), kept in a temporary file, and the real standard error.
std::FILE *libraryOutput = nullptr;
int standardError = -1;

void HoldOrSayWhy(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on its platform, the only fatal error making the application object
        // can meet: no display could be opened.
        const auto value = [](const char *name) {
            const char *v = std::getenv(name);
            return v && *v ? v : "unset";
        };
        dprintf(standardError >= 0 ? standardError : STDERR_FILENO,
                "devinor: no display could be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s): it is not "
                "running, not reachable or refuses the connection; start it from a desktop session.\n",
                value("DISPLAY"), value("WAYLAND_DISPLAY"));
        std::_Exit(1);
    }
    held.push_back({type, context.category, text});
}
} // namespace

void ExpectDisplayToOpen()
{
    usualHandler = qInstallMessageHandler(&HoldOrSayWhy);
    std::fflush(stderr);
    standardError = dup(STDERR_FILENO);
    libraryOutput = standardError >= 0 ? std::tmpfile() : nullptr;
    if (libraryOutput)
        dup2(fileno(libraryOutput), STDERR_FILENO);
}

void DisplayOpened()
{
    std::fflush(stderr);
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        standardError = -1;
    }
    if (libraryOutput) {
        std::rewind(libraryOutput);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, libraryOutput)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(libraryOutput);
        libraryOutput = nullptr;
    }
    qInstallMessageHandler(usualHandler);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        usualHandler(message.type, context, message.text);
    }
    held.clear();
    held.shrink_to_fit();
}

void KeepGtkOffTheAccessibilityBus()
{
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge. The
    // game starts no program, so nothing else inherits it.
    setenv("NO_AT_BRIDGE", "1", 1);
}

Qt::WindowStates RequestedShowState()
{
    // The desktop asks through the window manager, which applies its rule (openbox's
    // <maximized>, <iconic> …) to the window once it is mapped.
    return Qt::WindowNoState;
}

} // namespace devinor::window
