// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why the window could not open, as the player is told it: one line, "devinor:" first, what to
// do last. Everything here is a plain value and a pure function of it; what is gathered to fill
// them (Qt's messages, the environment, the answers of the displays) comes from startupwatch.h.

namespace devinor::app {

// A value as the player may be shown it: its first line, at most LongestValue bytes where no
// character is cut in two ("…" marks the cut), with the control characters (C0, DEL, C1) and
// every byte that is not part of well-formed UTF-8 written as \xNN.
std::string Printable(std::string_view value);
inline constexpr std::size_t LongestValue = 200;

// One message Qt gave while it started, as its message handler received it.
struct QtMessage
{
    enum Kind { Debug, Info, Warning, Critical, Fatal } kind = Warning;
    std::string category;
    std::string text;
};

// The variables that say where the displays are, as the program found them; unset is nullopt.
struct DisplayEnvironment
{
    std::optional<std::string> display = {}, xauthority = {}, waylandDisplay = {}, waylandSocket = {},
                               runtimeDir = {};
};

// What the program found when it asked the X server itself, after Qt could not connect to it.
struct XAnswer
{
    enum Outcome {
        NotAsked,
        Accepted,          // it accepts now
        Refused,           // it said why in `said`
        Failed,            // the connection failed with the system's `error`
        Silent,            // no answer within the time given
        AuthorityNotAFile, // XAUTHORITY names something the X library would wait on for ever
        NotADisplayName,   // DISPLAY cannot be read as a display's name
    } outcome = NotAsked;
    int error = 0;
    std::string said = {}; // what the X library wrote of the server's reason, as it wrote it
};

// What the program found when it connected to the Wayland socket itself.
struct WaylandAnswer
{
    enum Outcome { NotAsked, Listens, Failed } outcome = NotAsked;
    int error = 0;
};

struct StartFailure
{
    enum Kind {
        QtFailed, // Qt could not start any platform it was asked for
        NoAnswer, // the platform Qt is starting waits on a display that does not answer
        NoScreen, // the platform came up without a screen
    } kind = QtFailed;
    std::vector<QtMessage> messages; // every message Qt gave while starting, in order
    DisplayEnvironment environment;
    XAnswer x;
    WaylandAnswer wayland;
    std::string platform;      // NoAnswer: the platform still starting; NoScreen: the one that came up
    int waitedSeconds = 0;     // NoAnswer
    int spareDescriptors = -1; // how many more files the program could open, where known
};

// The platforms Qt tried and could not start, in the order tried, as its messages name them.
std::vector<std::string> PlatformsThatFailed(const std::vector<QtMessage> &messages);

// The Wayland socket the Wayland library connects to, as it reads the environment; nothing when
// it has none to connect to (a socket handed over, no runtime folder, a path too long).
std::optional<std::string> WaylandSocketPath(const DisplayEnvironment &environment);

// The line the player is shown, without its line end.
std::string Explain(const StartFailure &failure);

} // namespace devinor::app
