// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The watch on Linux desktops, where Qt's platform is a display server (X11, Wayland) or
// another of its platforms, and the X and Wayland libraries write their own reasons straight to
// standard error.
#include "app/startupwatch.h"

#include "app/startupfailure.h"
#include "controls/platformnames.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace devinor::app {

using controls::IsWaylandPlatform;
using controls::IsXPlatform;

namespace {

// A message as Qt gave it, to be given back as it was.
struct HeldMessage
{
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// How long the program asks the X server itself, after Qt could not connect to it.
constexpr auto AskingLimit = std::chrono::seconds(5);

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

QtMessage::Kind KindOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QtMessage::Debug;
    case QtInfoMsg:
        return QtMessage::Info;
    case QtWarningMsg:
        return QtMessage::Warning;
    case QtCriticalMsg:
        return QtMessage::Critical;
    case QtFatalMsg:
        break;
    }
    return QtMessage::Fatal;
}

// XAUTHORITY naming what the X library would read for ever: a pipe, a socket, a folder, a
// device other than the null device (/dev/zero never ends).
bool WaitsForEver(const std::optional<std::string> &authority)
{
    if (!authority || authority->empty())
        return false;
    struct stat file = {};
    struct stat null = {};
    if (stat(authority->c_str(), &file) != 0 || S_ISREG(file.st_mode))
        return false;
    if (S_ISCHR(file.st_mode) && stat("/dev/null", &null) == 0 && file.st_rdev == null.st_rdev)
        return false;
    return true;
}

// The platform plugins loaded so far, in the order loaded: "xcb", "wayland" (any of Qt's
// Wayland plugins) or another plugin's name.
std::vector<std::string> LoadedPlatforms()
{
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *found) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            constexpr std::string_view folder = "/platforms/libq";
            const std::size_t at = path.rfind(folder);
            if (at != std::string_view::npos) {
                std::string name(path.substr(at + folder.size()));
                name = name.substr(0, name.find(".so"));
                static_cast<std::vector<std::string> *>(found)->push_back(IsWaylandPlatform(name) ? "wayland"
                                                                                                  : name);
            }
            return 0;
        },
        &loaded);
    return loaded;
}

// Connects to the Wayland socket the way the Wayland library does, without waiting: whether
// a compositor listens there.
WaylandAnswer AskWayland(const DisplayEnvironment &environment)
{
    const std::optional<std::string> path = WaylandSocketPath(environment);
    if (!path)
        return {};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path->copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return {WaylandAnswer::Failed, errno};
    const bool connected = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                           || errno == EAGAIN || errno == EINPROGRESS;
    const int error = errno;
    close(fd);
    return connected ? WaylandAnswer{WaylandAnswer::Listens, 0} : WaylandAnswer{WaylandAnswer::Failed, error};
}

// How many more files the program may open: none when it cannot even look.
int SpareDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    DIR *open = opendir("/proc/self/fd");
    if (!open)
        return errno == EMFILE ? 0 : -1;
    int count = -1; // the folder's own descriptor is not the program's
    while (const dirent *entry = readdir(open))
        count += entry->d_name[0] != '.';
    closedir(open);
    return static_cast<int>(limit.rlim_cur) - count;
}

} // namespace

struct StartupWatch::State
{
    std::mutex mutex;
    bool watching = true;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    DisplayEnvironment environment; // as it was before Qt started (it takes WAYLAND_SOCKET)
    bool fatalWarnings = false;
    // Standard error while it is held: the player's own, kept aside; meanwhile standard error
    // is a file in memory.
    int playersError = -1;
    // The wait on a display: the timer ends it when Opened() does not come in time. (Threads of
    // POSIX's own, with nothing polymorphic about them: a program allowed a handful of
    // descriptors runs nothing the undefined-behaviour sanitizer cannot check without one.)
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::condition_variable openedOrTimeUp;
    bool opened = false;
    pthread_t timer{};
    bool timing = false;
    static void *TimeUp(void *watch);

    void HoldStandardError();
    void StopTimer();
    void GiveBack();
    std::string HeldSince(off_t offset) const;
    std::vector<QtMessage> Messages() const;
    off_t HeldSize() const;
    XAnswer AskX();
    [[noreturn]] void Fail(StartFailure::Kind kind, std::string platform = {});
    void Receive(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void Exiting();

    // The watch under way, which Qt's message handler and the program's exit, plain functions,
    // report to.
    static std::atomic<State *> watched;
    static void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text);
    // A library that ends the program while Qt starts (the X platform does, on a connection
    // lost) ends it with what was held said.
    static void GiveBackAtExit();
};

std::atomic<StartupWatch::State *> StartupWatch::State::watched{nullptr};

void StartupWatch::State::Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (State *state = watched.load())
        state->Receive(type, context, text);
}

void StartupWatch::State::GiveBackAtExit()
{
    if (State *state = watched.load())
        state->Exiting();
}

void StartupWatch::State::HoldStandardError()
{
    // Holding takes one descriptor: where the program may open only a handful, Qt has them all
    // and standard error stays the player's (Qt's failure is still explained; a library's own
    // words reach the player as it wrote them).
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 64)
        return;
    playersError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int memory = memfd_create("devinor-start-up", MFD_CLOEXEC);
    if (playersError >= 0 && memory >= 0 && dup2(memory, STDERR_FILENO) >= 0) {
        close(memory);
        return;
    }
    if (memory >= 0)
        close(memory);
    if (playersError >= 0)
        close(playersError);
    playersError = -1;
}

off_t StartupWatch::State::HeldSize() const
{
    struct stat held = {};
    return playersError >= 0 && fstat(STDERR_FILENO, &held) == 0 ? held.st_size : 0;
}

std::string StartupWatch::State::HeldSince(off_t offset) const
{
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while (playersError >= 0 && (n = pread(STDERR_FILENO, buffer, sizeof buffer, offset)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
        offset += n;
    }
    return bytes;
}

std::vector<QtMessage> StartupWatch::State::Messages() const
{
    std::vector<QtMessage> messages;
    for (const HeldMessage &message : held)
        messages.push_back({KindOf(message.type), message.category, message.text.toStdString()});
    return messages;
}

void StartupWatch::State::GiveBack()
{
    if (!watching)
        return;
    watching = false;
    if (playersError >= 0) {
        const std::string written = HeldSince(0);
        dup2(playersError, STDERR_FILENO);
        close(playersError);
        playersError = -1;
        WriteAll(STDERR_FILENO, written);
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                         message.function.empty() ? nullptr : message.function.c_str(),
                                         message.category.c_str());
        previous(message.type, context, message.text);
    }
    held.clear();
}

XAnswer StartupWatch::State::AskX()
{
    if (WaitsForEver(environment.xauthority))
        return {XAnswer::AuthorityNotAFile};
    char *host = nullptr;
    int number = 0;
    if (!xcb_parse_display(nullptr, &host, &number, nullptr))
        return {XAnswer::NotADisplayName};
    std::free(host);

    // The X library waits as long as the server does: it asks in a thread of its own, left
    // behind when the server keeps silent (the program ends right after).
    struct Asking
    {
        std::mutex mutex;
        std::condition_variable done;
        bool answered = false;
        XAnswer answer;
    };
    const auto asking = std::make_shared<Asking>();
    const off_t before = HeldSize();
    auto *handed = new std::shared_ptr<Asking>(asking);
    const auto ask = [](void *given) -> void * {
        const std::unique_ptr<std::shared_ptr<Asking>> kept(static_cast<std::shared_ptr<Asking> *>(given));
        Asking &asking = **kept;
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(nullptr, &screen);
        const int error = errno;
        const bool accepted = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        const std::lock_guard lock(asking.mutex);
        asking.answer = accepted ? XAnswer{XAnswer::Accepted} : XAnswer{XAnswer::Failed, error};
        asking.answered = true;
        asking.done.notify_one();
        return nullptr;
    };
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, ask, handed) != 0) {
        delete handed;
        return {};
    }
    pthread_detach(thread);
    std::unique_lock lock(asking->mutex);
    if (!asking->done.wait_for(lock, AskingLimit, [&asking] { return asking->answered; }))
        return {XAnswer::Silent};
    XAnswer answer = asking->answer;
    // A server that refuses says why, and the library writes it to standard error.
    if (std::string said = HeldSince(before); !said.empty() && answer.outcome != XAnswer::Accepted)
        answer = {XAnswer::Refused, 0, said};
    return answer;
}

void StartupWatch::State::Fail(StartFailure::Kind kind, std::string platform)
{
    StartFailure failure;
    failure.kind = kind;
    failure.platform = std::move(platform);
    failure.environment = environment;
    failure.waitedSeconds = WaitLimitSeconds;
    failure.messages = Messages();
    failure.spareDescriptors = SpareDescriptors();
    if (kind == StartFailure::QtFailed) {
        bool x = false;
        bool wayland = false;
        for (const std::string &name : PlatformsThatFailed(failure.messages)) {
            x = x || IsXPlatform(name);
            wayland = wayland || IsWaylandPlatform(name);
        }
        if (x)
            failure.x = AskX();
        if (wayland)
            failure.wayland = AskWayland(environment);
    } else if (kind == StartFailure::NoAnswer && IsXPlatform(failure.platform)) {
        failure.x = {WaitsForEver(environment.xauthority) ? XAnswer::AuthorityNotAFile : XAnswer::Silent};
    }
    WriteAll(playersError >= 0 ? playersError : STDERR_FILENO, Explain(failure) + "\n");
    _exit(1);
}

void StartupWatch::State::Exiting()
{
    const std::lock_guard lock(mutex);
    GiveBack();
}

void StartupWatch::State::Receive(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::unique_lock lock(mutex);
    if (!watching) {
        lock.unlock();
        previous(type, context, text);
        return;
    }
    held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "default", context.line, text});
    if (type == QtFatalMsg)
        Fail(StartFailure::QtFailed);
    if (fatalWarnings && (type == QtWarningMsg || type == QtCriticalMsg)) {
        // Qt ends the program once this message is said.
        held.pop_back();
        GiveBack();
        lock.unlock();
        previous(type, context, text);
    }
}

StartupWatch::StartupWatch()
    : state(std::make_unique<State>())
{
    state->environment = {Variable("DISPLAY"), Variable("XAUTHORITY"), Variable("WAYLAND_DISPLAY"),
                          Variable("WAYLAND_SOCKET"), Variable("XDG_RUNTIME_DIR")};
    state->fatalWarnings = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")
                           || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
    state->HoldStandardError();
    State::watched = state.get();
    static const bool exitWatched = std::atexit(&State::GiveBackAtExit) == 0;
    (void)exitWatched;
    state->previous = qInstallMessageHandler(&State::Hold);
    // No thread to spare: Qt waits on a silent display as long as it waits, as for any program.
    state->timing = pthread_create(&state->timer, nullptr, &State::TimeUp, state.get()) == 0;
}

void *StartupWatch::State::TimeUp(void *watch)
{
    State &state = *static_cast<State *>(watch);
    std::unique_lock lock(state.mutex);
    const auto limit = state.started + std::chrono::seconds(WaitLimitSeconds);
    if (state.openedOrTimeUp.wait_until(lock, limit, [&state] { return state.opened; }))
        return nullptr;
    // Once Qt has named its platform, it is connected: what keeps it now is not a display.
    if (!QGuiApplication::platformName().isEmpty())
        return nullptr;
    const std::vector<std::string> failed = PlatformsThatFailed(state.Messages());
    std::string waitingOn;
    for (const std::string &loaded : LoadedPlatforms()) {
        const bool gone = std::any_of(failed.begin(), failed.end(), [&loaded](const std::string &name) {
            return name == loaded || (IsWaylandPlatform(name) && IsWaylandPlatform(loaded));
        });
        if (!gone)
            waitingOn = loaded;
    }
    state.Fail(StartFailure::NoAnswer, waitingOn);
}

void StartupWatch::State::StopTimer()
{
    {
        const std::lock_guard lock(mutex);
        opened = true;
        openedOrTimeUp.notify_one();
    }
    if (timing)
        pthread_join(timer, nullptr);
    timing = false;
}

StartupWatch::~StartupWatch()
{
    state->StopTimer();
    {
        const std::lock_guard lock(state->mutex);
        state->GiveBack();
    }
    State::watched = nullptr;
}

void StartupWatch::Opened()
{
    state->StopTimer();
    const std::lock_guard lock(state->mutex);
    if (!QGuiApplication::primaryScreen())
        state->Fail(StartFailure::NoScreen, QGuiApplication::platformName().toStdString());
    state->GiveBack();
}

} // namespace devinor::app
