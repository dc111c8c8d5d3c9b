// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The start-up on Linux desktops (X11 and Wayland), where the display is a server the program
// connects to, GTK may be loaded by the desktop's platform theme, and the window manager applies
// its own rules to the window's first state.
#include "window/program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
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
    // Likewise a write past the file-size limit (standard error on a file that grew too big)
    // fails (EFBIG) instead of ending the program.
    sigaction(SIGXFSZ, &action, nullptr);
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

// How long the X server may take to accept or refuse the connection before the player is told
// it does not answer: a server on the same machine answers in milliseconds, a remote one over
// a slow link in well under a second.
constexpr int XAnswerSeconds = 10;
// The longest part of the server's reason the player is shown.
constexpr std::size_t LongestReason = 200;

// The first line of what the X library said, at most LongestReason bytes (never cutting a
// character in two), with every control character written as \xNN: a server's reason is the
// server's text, not the terminal's commands.
std::string Printable(std::string_view said)
{
    said = said.substr(0, said.find('\n'));
    while (!said.empty() && (said.back() == '\0' || said.back() == '\r'))
        said.remove_suffix(1);
    bool cut = false;
    if (said.size() > LongestReason) {
        std::size_t end = LongestReason;
        while (end > 0 && (static_cast<unsigned char>(said[end]) & 0xC0) == 0x80)
            --end;
        said = said.substr(0, end);
        cut = true;
    }
    std::string printable;
    for (const char c : said) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            printable += escaped;
        } else {
            printable += c;
        }
    }
    return cut ? printable + "…" : printable;
}

// What came of asking the X server that DISPLAY names for a connection.
struct XAnswer
{
    enum { Accepted, Refused, Silent, Unchecked } outcome;
    std::string why; // the server's reason when refused, the system's error when unchecked
};

// Errors of the system the probe itself runs into, named as such rather than blamed on the
// server.
bool IsSystemShortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

// Asks the X server that DISPLAY names for a connection, its authorisation included: the same
// library and the same steps as Qt's own connection. The asking is done by a child process, so
// that a server that never answers is given up on after XAnswerSeconds; the library writes a
// server's reason for refusing straight to the standard error, which in the child is a pipe to
// us. The child's status says the outcome: 0 accepted, 1 refused, 10 + errno when the connection
// failed with the system short of something; a reason from the server makes it a refusal all
// the same, as the library's errno may be left from anything it did before.
XAnswer AskXServer()
{
    int reasons[2];
    if (pipe2(reasons, O_CLOEXEC) != 0)
        return {XAnswer::Unchecked, std::strerror(errno)};
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(reasons[0]);
        close(reasons[1]);
        return {XAnswer::Unchecked, std::strerror(error)};
    }
    if (child == 0) {
        close(reasons[0]);
        dup2(reasons[1], STDERR_FILENO);
        close(reasons[1]);
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(nullptr, &screen);
        const int error = errno;
        const bool accepted = xcb_connection_has_error(connection) == 0;
        if (!accepted && IsSystemShortage(error))
            _exit(10 + error);
        _exit(accepted ? 0 : 1);
    }
    close(reasons[1]);
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(XAnswerSeconds);
    bool silent = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            silent = true;
            break;
        }
        pollfd ready{reasons[0], POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0) {
            silent = polled == 0;
            break;
        }
        char buffer[512];
        const ssize_t n = read(reasons[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // What the player is shown is short; the rest is read and dropped.
        if (said.size() < 4 * LongestReason)
            said.append(buffer, static_cast<std::size_t>(n));
    }
    close(reasons[0]);
    if (silent)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (silent)
        return {XAnswer::Silent, {}};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {XAnswer::Accepted, {}};
    if (WIFEXITED(status) && WEXITSTATUS(status) >= 10 && said.empty())
        return {XAnswer::Unchecked, std::strerror(WEXITSTATUS(status) - 10)};
    return {XAnswer::Refused, Printable(said)};
}

// Whether a Wayland compositor listens where the Wayland library would look: a socket handed
// down (WAYLAND_SOCKET), else WAYLAND_DISPLAY (wayland-0 if unset), an absolute path or a name
// in the runtime folder. A shortage of the system goes to `shortage`.
bool WaylandCompositorListens(std::string &shortage)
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
    if (fd < 0) {
        shortage = std::strerror(errno);
        return false;
    }
    const bool listening = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return listening;
}

// The platforms QT_QPA_PLATFORM asks for, read as Qt reads it: a list separated by ';', tried
// in order, each entry a platform's name with options after a ':'. Unset or empty, X11 or
// Wayland, as the desktop session has it.
enum class Platform { X, Wayland, Other };
std::vector<Platform> AskedPlatforms()
{
    const char *value = std::getenv("QT_QPA_PLATFORM");
    if (!value || !*value)
        return {Platform::X, Platform::Wayland};
    std::vector<Platform> asked;
    std::string_view rest = value;
    for (;;) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty())
            asked.push_back(name.starts_with("xcb")       ? Platform::X
                            : name.starts_with("wayland") ? Platform::Wayland
                                                          : Platform::Other);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return asked;
}
} // namespace

std::string WhyNoDisplay()
{
    const std::vector<Platform> asked = AskedPlatforms();
    const auto asks = [&asked](Platform p) { return std::find(asked.begin(), asked.end(), p) != asked.end(); };
    // Another platform (offscreen, a VNC server …), or a name Qt does not know, is Qt's to
    // check and to explain; so is a list with none.
    if (asked.empty() || asks(Platform::Other))
        return {};
    const bool x = asks(Platform::X);
    const bool wayland = asks(Platform::Wayland);
    bool xNamed = x && Set("DISPLAY");
    bool waylandNamed = wayland && Set("WAYLAND_DISPLAY");
    const bool named = xNamed || waylandNamed;
    if (!named) {
        const char *unset = x && wayland ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                            : x          ? "DISPLAY is not set"
                                         : "WAYLAND_DISPLAY is not set";
        return std::string("devinor: no display to open the window on (") + unset
               + "); start it from a desktop session.";
    }
    // Each platform named, in the order asked: the first that answers will be Qt's.
    std::string why;
    for (const Platform p : asked) {
        if (p == Platform::X && xNamed) {
            const XAnswer answer = AskXServer();
            switch (answer.outcome) {
            case XAnswer::Accepted:
                return {};
            case XAnswer::Refused:
                why += std::string("; the X server at DISPLAY=") + ValueOf("DISPLAY")
                       + " is not running, not reachable or refuses the connection";
                if (!answer.why.empty())
                    why += " (the X server says: " + answer.why + ")";
                break;
            case XAnswer::Silent:
                why += std::string("; the X server at DISPLAY=") + ValueOf("DISPLAY") + " does not answer (waited "
                       + std::to_string(XAnswerSeconds) + " s)";
                break;
            case XAnswer::Unchecked:
                why += std::string("; the X server at DISPLAY=") + ValueOf("DISPLAY")
                       + " could not be asked: " + answer.why;
                break;
            }
        } else if (p == Platform::Wayland && waylandNamed) {
            std::string shortage;
            if (WaylandCompositorListens(shortage))
                return {};
            why += std::string("; no Wayland compositor listens at WAYLAND_DISPLAY=") + ValueOf("WAYLAND_DISPLAY");
            if (!shortage.empty())
                why += " (it could not be asked: " + shortage + ")";
        }
        // A platform asked twice is asked once.
        if (p == Platform::X)
            xNamed = false;
        else if (p == Platform::Wayland)
            waylandNamed = false;
    }
    return "devinor: no display could be opened" + why + "; start it from a desktop session.";
}

GtkKeptOffTheAccessibilityBus::GtkKeptOffTheAccessibilityBus()
{
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge.
    if (const char *value = std::getenv("NO_AT_BRIDGE"))
        found = value;
    setenv("NO_AT_BRIDGE", "1", 1);
}

GtkKeptOffTheAccessibilityBus::~GtkKeptOffTheAccessibilityBus()
{
    // GTK reads the switch once, when it starts; nobody else is to see it.
    if (found)
        setenv("NO_AT_BRIDGE", found->c_str(), 1);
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
