// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The start-up on Linux desktops (X11 and Wayland), where the display is a server the program
// connects to, GTK may be loaded by the desktop's platform theme, and the window manager applies
// its own rules to the window's first state.
#include "window/program.h"

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

namespace {
bool Set(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

const char *ValueOf(const char *name)
{
    return Set(name) ? std::getenv(name) : "unset";
}

// Whether the X server that DISPLAY names accepts a connection from us, its authorisation
// included: the same library and the same steps as Qt's own connection. The library writes a
// server's reason for refusing straight to the standard error; it is taken from there, through
// a pipe for that one call, into `refusal`, so that the player reads it within one line.
bool XServerAccepts(std::string &refusal)
{
    int reasons[2] = {-1, -1};
    const int standardError = pipe2(reasons, O_CLOEXEC | O_NONBLOCK) == 0
                                  ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)
                                  : -1;
    if (standardError >= 0)
        dup2(reasons[1], STDERR_FILENO);
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    const bool accepted = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
    }
    if (reasons[1] >= 0)
        close(reasons[1]);
    if (reasons[0] >= 0) {
        // A reason is at most 255 bytes in the protocol: far less than a pipe holds.
        char buffer[512];
        for (ssize_t n; (n = read(reasons[0], buffer, sizeof buffer)) > 0;)
            refusal.append(buffer, static_cast<std::size_t>(n));
        close(reasons[0]);
    }
    while (!refusal.empty() && (refusal.back() == '\n' || refusal.back() == '\0'))
        refusal.pop_back();
    for (char &c : refusal)
        if (c == '\n')
            c = ' ';
    return accepted;
}

// Whether a Wayland compositor listens where the Wayland library would look: a socket handed
// down (WAYLAND_SOCKET), else WAYLAND_DISPLAY (wayland-0 if unset), an absolute path or a name
// in the runtime folder.
bool WaylandCompositorListens()
{
    if (Set("WAYLAND_SOCKET"))
        return true;
    const std::string name = Set("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
    std::string path = name;
    if (!name.starts_with('/')) {
        if (!Set("XDG_RUNTIME_DIR"))
            return false;
        path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + name;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool listening = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return listening;
}
} // namespace

std::string WhyNoDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view asked = platform ? platform : "";
    // Another platform (offscreen, a VNC server …), or a name Qt does not know, is Qt's to
    // check and to explain.
    const bool x = asked.empty() || asked.starts_with("xcb");
    const bool wayland = asked.empty() || asked.starts_with("wayland");
    if (!x && !wayland)
        return {};
    const bool xNamed = x && Set("DISPLAY");
    const bool waylandNamed = wayland && Set("WAYLAND_DISPLAY");
    if (!xNamed && !waylandNamed)
        return "devinor: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "start it from a desktop session.";
    std::string refusal;
    if ((xNamed && XServerAccepts(refusal)) || (waylandNamed && WaylandCompositorListens()))
        return {};
    std::string why = std::string("devinor: no display could be opened (DISPLAY=") + ValueOf("DISPLAY")
                      + ", WAYLAND_DISPLAY=" + ValueOf("WAYLAND_DISPLAY")
                      + "): it is not running, not reachable or refuses the connection";
    if (!refusal.empty())
        why += " (the X server says: " + refusal + ")";
    return why + "; start it from a desktop session.";
}

namespace {
// The switch as the game found it, to be given back: a value of the player's own stays theirs.
std::optional<std::string> switchFound;
} // namespace

void KeepGtkOffTheAccessibilityBus()
{
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge.
    if (const char *value = std::getenv("NO_AT_BRIDGE"))
        switchFound = value;
    setenv("NO_AT_BRIDGE", "1", 1);
}

void GtkHasStarted()
{
    // GTK reads the switch once, when it starts; nobody else is to see it.
    if (switchFound)
        setenv("NO_AT_BRIDGE", switchFound->c_str(), 1);
    else
        unsetenv("NO_AT_BRIDGE");
}

Qt::WindowStates RequestedShowState()
{
    // The desktop asks through the window manager, which applies its rule (openbox's
    // <maximized>, <iconic> …) to the window once it is mapped.
    return Qt::WindowNoState;
}

} // namespace devinor::window
