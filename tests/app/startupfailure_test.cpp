// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/startupfailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

using namespace devinor::app;

namespace {

// Qt's messages as Qt 6.4 gives them when a platform cannot start.
QtMessage CouldNotLoad(const std::string &platform)
{
    return {QtMessage::Info, "qt.qpa.plugin",
            "Could not load the Qt platform plugin \"" + platform + "\" in \"\" even though it was found."};
}
QtMessage CouldNotFind(const std::string &platform)
{
    return {QtMessage::Warning, "qt.qpa.plugin",
            "Could not find the Qt platform plugin \"" + platform + "\" in \"\""};
}
const QtMessage XcbCouldNotConnect{QtMessage::Warning, "qt.qpa.xcb", "could not connect to display :5"};
const QtMessage NoWlDisplay{QtMessage::Critical, "default",
                            "Failed to create wl_display (No such file or directory)"};
const QtMessage NoPlatform{
    QtMessage::Fatal, "default",
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "wayland-egl, offscreen, xcb, wayland.\n"};

StartFailure XFailed(XAnswer answer, std::optional<std::string> display = ":5")
{
    StartFailure failure;
    failure.messages = {XcbCouldNotConnect, CouldNotLoad("xcb"), NoPlatform};
    failure.environment.display = std::move(display);
    failure.x = std::move(answer);
    return failure;
}

StartFailure WaylandFailed(DisplayEnvironment environment, WaylandAnswer answer)
{
    StartFailure failure;
    failure.messages = {NoWlDisplay, CouldNotLoad("wayland"), NoPlatform};
    failure.environment = std::move(environment);
    failure.wayland = answer;
    return failure;
}

std::string Error(int error)
{
    return std::strerror(error);
}

struct Case
{
    const char *what;
    StartFailure failure;
    std::string line;
};

const std::string FromADesktop = "; start it from a desktop session.";
const std::string Scarce = "; close some programs or raise the limit, and try again.";
const std::string OtherPlatform = "; name another of Qt's platforms in QT_QPA_PLATFORM, or leave it unset.";

std::vector<Case> Cases()
{
    std::vector<Case> cases = {
        {"no DISPLAY", XFailed({}, std::nullopt),
         "devinor: no display could be opened: DISPLAY is not set" + FromADesktop},
        {"an empty DISPLAY", XFailed({}, ""),
         "devinor: no display could be opened: DISPLAY is not set" + FromADesktop},
        {"no X server there", XFailed({XAnswer::Failed, ENOENT}),
         "devinor: no display could be opened: no X server runs at DISPLAY=:5" + FromADesktop},
        {"an X server that refuses TCP", XFailed({XAnswer::Failed, ECONNREFUSED}),
         "devinor: no display could be opened: no X server runs at DISPLAY=:5" + FromADesktop},
        {"an unreachable X server", XFailed({XAnswer::Failed, EHOSTUNREACH}),
         "devinor: no display could be opened: the X server at DISPLAY=:5 cannot be reached ("
             + Error(EHOSTUNREACH) + ")" + FromADesktop},
        {"an X server whose host is not found", XFailed({XAnswer::Failed, 0}),
         "devinor: no display could be opened: the X server at DISPLAY=:5 cannot be reached" + FromADesktop},
        {"an X server that refuses, and says why at length with control characters",
         XFailed({XAnswer::Refused, 0, "\x1b[31mAuthorization required\a\n" + std::string(40000, 'x')}),
         "devinor: no display could be opened: the X server at DISPLAY=:5 refuses the connection (it says: "
         "\\x1B[31mAuthorization required\\x07)"
             + FromADesktop},
        {"an X server that refuses without a word", XFailed({XAnswer::Refused}),
         "devinor: no display could be opened: the X server at DISPLAY=:5 refuses the connection"
             + FromADesktop},
        {"an X authority file that is a pipe or a device", XFailed({XAnswer::AuthorityNotAFile}),
         "devinor: no display could be opened: XAUTHORITY= is not a file of X authorities (the X library "
         "waits on "
         "it for ever)"
             + FromADesktop},
        {"a DISPLAY that names no display", XFailed({XAnswer::NotADisplayName}, "nonsense"),
         "devinor: no display could be opened: DISPLAY=nonsense does not name a display" + FromADesktop},
        {"no descriptor left to connect to X", XFailed({XAnswer::Failed, EMFILE}),
         "devinor: no display could be opened: the program has no file descriptor to spare (" + Error(EMFILE)
             + ")" + Scarce},
        {"an X server that accepts again once Qt gave up", XFailed({XAnswer::Accepted}),
         "devinor: no display could be opened: the X server at DISPLAY=:5 did not let Qt connect: could not "
         "connect to display :5"
             + FromADesktop},
        {"no compositor at the default socket",
         WaylandFailed({.runtimeDir = "/run/user/7"}, {WaylandAnswer::Failed, ENOENT}),
         "devinor: no display could be opened: no Wayland compositor listens at /run/user/7/wayland-0 "
         "(WAYLAND_DISPLAY "
         "is not set)"
             + FromADesktop},
        {"no compositor at an absolute socket",
         WaylandFailed({.waylandDisplay = "/tmp/w", .runtimeDir = "/run/user/7"},
                       {WaylandAnswer::Failed, ECONNREFUSED}),
         "devinor: no display could be opened: no Wayland compositor listens at /tmp/w" + FromADesktop},
        {"no runtime folder", WaylandFailed({.waylandDisplay = "wayland-1"}, {}),
         "devinor: no display could be opened: XDG_RUNTIME_DIR is not set, so the Wayland socket "
         "WAYLAND_DISPLAY=wayland-1 cannot be found"
             + FromADesktop},
        {"no runtime folder nor WAYLAND_DISPLAY", WaylandFailed({}, {}),
         "devinor: no display could be opened: XDG_RUNTIME_DIR is not set, so the Wayland socket wayland-0 "
         "cannot be "
         "found"
             + FromADesktop},
        {"a socket path too long",
         WaylandFailed({.waylandDisplay = std::string(120, 'w'), .runtimeDir = "/r"}, {}),
         "devinor: no display could be opened: the Wayland socket's path is 123 bytes long, longer than 107 "
         "(/r/"
             + std::string(120, 'w') + ")" + FromADesktop},
        {"a socket handed over that is no connection", WaylandFailed({.waylandSocket = "9"}, {}),
         "devinor: no display could be opened: the Wayland connection handed over in WAYLAND_SOCKET=9 cannot "
         "be used"
             + FromADesktop},
        {"a compositor that listens but does not let Qt in",
         WaylandFailed({.waylandDisplay = "wayland-1", .runtimeDir = "/r"}, {WaylandAnswer::Listens}),
         "devinor: no display could be opened: the Wayland compositor at /r/wayland-1 did not let Qt "
         "connect: Failed "
         "to create wl_display (No such file or directory)"
             + FromADesktop},
        {"no memory to connect to Wayland",
         WaylandFailed({.runtimeDir = "/r"}, {WaylandAnswer::Failed, ENOMEM}),
         "devinor: no display could be opened: the system is short of memory (" + Error(ENOMEM) + ")"
             + Scarce},
    };

    StartFailure both = XFailed({XAnswer::Failed, ENOENT});
    both.messages = {NoWlDisplay, CouldNotLoad("wayland"), XcbCouldNotConnect, CouldNotLoad("xcb"),
                     NoPlatform};
    both.environment.runtimeDir = "/r";
    both.wayland = {WaylandAnswer::Failed, ENOENT};
    cases.push_back({"a list of two platforms, neither at hand", both,
                     "devinor: no display could be opened: no Wayland compositor listens at /r/wayland-0 "
                     "(WAYLAND_DISPLAY is not set); no X server runs at DISPLAY=:5"
                         + FromADesktop});

    StartFailure twice = XFailed({XAnswer::Failed, ENOENT});
    twice.messages = {XcbCouldNotConnect, CouldNotLoad("xcb"), XcbCouldNotConnect, CouldNotLoad("xcb"),
                      NoPlatform};
    cases.push_back({"one platform asked for twice", twice,
                     "devinor: no display could be opened: no X server runs at DISPLAY=:5" + FromADesktop});

    for (const char *name : {"xbc", "xcbfoo", "wayland-generic"}) {
        StartFailure missing;
        missing.messages = {CouldNotFind(name), NoPlatform};
        missing.environment.display = ":5";
        cases.push_back({"a platform Qt has no plugin for", missing,
                         std::string("devinor: the window cannot open: Qt has no platform \"") + name
                             + "\" (it has: wayland-egl, offscreen, xcb, wayland)" + OtherPlatform});
    }

    // Qt cannot even read its plugins with one descriptor left: it says it has no such platform.
    StartFailure noDescriptor;
    noDescriptor.messages = {
        {QtMessage::Warning, "qt.core.plugin.loader", "libqxcb.so: cannot open: Too many open files"},
        CouldNotFind("xcb"),
        NoPlatform};
    noDescriptor.environment.display = ":5";
    for (int spare : {0, 1}) {
        noDescriptor.spareDescriptors = spare;
        cases.push_back({"one descriptor to spare at most", noDescriptor,
                         "devinor: the window cannot open: the program has no file descriptor to spare ("
                             + Error(EMFILE) + ")" + Scarce});
    }
    noDescriptor.spareDescriptors = 2;
    cases.push_back(
        {"two descriptors to spare", noDescriptor,
         "devinor: the window cannot open: Qt has no platform \"xcb\" (it has: wayland-egl, offscreen, xcb, "
         "wayland)"
             + OtherPlatform});

    StartFailure other;
    other.messages = {{QtMessage::Warning, "default", "QVncServer: could not bind port 5900"},
                      CouldNotLoad("vnc"),
                      NoPlatform};
    cases.push_back(
        {"another platform that cannot start", other,
         "devinor: the window cannot open: Qt's platform \"vnc\" could not start: QVncServer: could not "
         "bind port 5900"
             + OtherPlatform});

    StartFailure unknown;
    unknown.messages = {{QtMessage::Fatal, "default", "Something else\nentirely"}};
    cases.push_back({"a fatal message of another kind", unknown,
                     "devinor: the window cannot open: Qt says: Something else" + OtherPlatform});

    StartFailure silentX;
    silentX.kind = StartFailure::NoAnswer;
    silentX.platform = "xcb";
    silentX.environment.display = "127.0.0.1:5";
    silentX.x = {XAnswer::Silent};
    silentX.waitedSeconds = 25;
    cases.push_back(
        {"a silent X server", silentX,
         "devinor: no display could be opened: the X server at DISPLAY=127.0.0.1:5 does not answer (waited "
         "25 s)"
             + FromADesktop});

    StartFailure silentWayland;
    silentWayland.kind = StartFailure::NoAnswer;
    silentWayland.platform = "wayland";
    silentWayland.environment = {.waylandDisplay = "w", .runtimeDir = "/r"};
    silentWayland.waitedSeconds = 25;
    cases.push_back(
        {"a silent compositor", silentWayland,
         "devinor: no display could be opened: the Wayland compositor at /r/w does not answer (waited 25 "
         "s)" + FromADesktop});

    StartFailure noScreen;
    noScreen.kind = StartFailure::NoScreen;
    noScreen.platform = "linuxfb";
    noScreen.messages = {
        {QtMessage::Warning, "default", "Unable to figure out framebuffer device. Specify it manually."},
        {QtMessage::Warning, "default", "linuxfb: Failed to initialize screen"}};
    cases.push_back(
        {"a platform with no screen", noScreen,
         "devinor: the window cannot open: Qt's platform \"linuxfb\" has no screen (Qt says: Unable to "
         "figure out framebuffer device. Specify it manually.)"
             + OtherPlatform});
    return cases;
}

} // namespace

TEST(StartFailure, NamesTheRealCauseInOneLineWithWhatToDoLast)
{
    for (const Case &c : Cases())
        EXPECT_EQ(Explain(c.failure), c.line) << c.what;
}

TEST(StartFailure, PrintsEveryValueOnOneShortPrintableLine)
{
    const std::string hostile = "\x1b]0;title\a:0\n" + std::string(100000, 'x');
    StartFailure failure = XFailed({XAnswer::Refused, 0,
                                    "\xc2\x9b"
                                    "6n no\x7f \xff\xfe reason\r\nsecond line"},
                                   hostile);
    failure.environment.xauthority = hostile;
    failure.messages.insert(failure.messages.begin(), CouldNotFind("x\ny"));
    for (XAnswer::Outcome outcome :
         {XAnswer::Refused, XAnswer::AuthorityNotAFile, XAnswer::NotADisplayName}) {
        failure.x.outcome = outcome;
        const std::string line = Explain(failure);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_LT(line.size(), 1000u) << line;
        for (const char c : line)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
        EXPECT_EQ(line.find("\xc2\x9b"), std::string::npos) << line;
        EXPECT_NE(line.find("\\x1B]0;title\\x07:0"), std::string::npos) << line;
    }
    failure.x.outcome = XAnswer::Refused;
    EXPECT_NE(Explain(failure).find("(it says: \\xC2\\x9B6n no\\x7F \\xFF\\xFE reason)"), std::string::npos);
}

TEST(StartFailure, PrintableKeepsTheFirstLineWholeCharactersAndEscapesTheRest)
{
    const std::string e = "\xc3\xa9"; // é, two bytes
    std::string hundredE;
    for (int i = 0; i < 100; ++i)
        hundredE += e;
    const struct
    {
        std::string value, printable;
    } table[] = {
        {"plain :0", "plain :0"},
        {"first\nsecond", "first"},
        {"ends with a return\r\n", "ends with a return"},
        {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7F"},
        {"c1 \xc2\x9b here", "c1 \\xC2\\x9B here"},
        {"caf" + e, "caf" + e},
        {"bad \xff byte", "bad \\xFF byte"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"cut \xe2\x82", "cut \\xE2\\x82"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + "…"},
        {hundredE + e, hundredE + "…"},
        {"x" + hundredE, "x" + hundredE.substr(0, 198) + "…"},
        {std::string(199, 'x') + "\x01", std::string(199, 'x') + "…"},
    };
    for (const auto &row : table)
        EXPECT_EQ(Printable(row.value), row.printable) << row.value.substr(0, 40);
}

TEST(StartFailure, FindsTheFailedPlatformsAndTheWaylandSocketAsTheLibrariesDo)
{
    EXPECT_EQ(PlatformsThatFailed({NoWlDisplay, CouldNotLoad("wayland"), CouldNotFind("xbc"),
                                   XcbCouldNotConnect, CouldNotLoad("xcb"), NoPlatform}),
              (std::vector<std::string>{"wayland", "xcb"}));
    EXPECT_EQ(WaylandSocketPath({.runtimeDir = "/r"}), "/r/wayland-0");
    EXPECT_EQ(WaylandSocketPath({.waylandDisplay = "", .runtimeDir = "/r"}), "/r/wayland-0");
    EXPECT_EQ(WaylandSocketPath({.waylandDisplay = "/abs/w", .runtimeDir = std::nullopt}), "/abs/w");
    EXPECT_EQ(WaylandSocketPath({.waylandDisplay = "w"}), std::nullopt);
    EXPECT_EQ(WaylandSocketPath({.waylandSocket = "4", .runtimeDir = "/r"}), std::nullopt);
    // Room for 107 bytes and the end.
    EXPECT_EQ(WaylandSocketPath({.waylandDisplay = std::string(105, 'w'), .runtimeDir = "/r"}), std::nullopt);
    EXPECT_EQ(WaylandSocketPath({.waylandDisplay = std::string(104, 'w'), .runtimeDir = "/r"}),
              "/r/" + std::string(104, 'w'));
}
