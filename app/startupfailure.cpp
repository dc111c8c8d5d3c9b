// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/startupfailure.h"

#include "controls/platformnames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace devinor::app {

using controls::IsWaylandPlatform;
using controls::IsXPlatform;

namespace {

// Decodes the UTF-8 character at the start of `bytes`: its length, or 0 where the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::size_t CharacterLength(std::string_view bytes, char32_t &character)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// The name between a message's opening text and the next double quote.
std::optional<std::string> NameAfter(std::string_view opening, std::string_view text)
{
    if (!text.starts_with(opening))
        return std::nullopt;
    text.remove_prefix(opening.size());
    return std::string(text.substr(0, text.find('"')));
}

// A platform Qt tried, in the order tried, with what it said while trying it.
struct Tried
{
    std::string name;
    bool found = true; // Qt has a plugin of that name
    std::vector<const QtMessage *> said;
};

// Qt names each platform it could not start in a message of its own (qt.qpa.plugin), after
// what the platform itself said.
std::vector<Tried> TriedPlatforms(const std::vector<QtMessage> &messages)
{
    std::vector<Tried> tried;
    std::vector<const QtMessage *> said;
    for (const QtMessage &message : messages) {
        if (auto name = NameAfter("Could not load the Qt platform plugin \"", message.text)) {
            tried.push_back({*name, true, said});
            said.clear();
        } else if (auto missing = NameAfter("Could not find the Qt platform plugin \"", message.text)) {
            tried.push_back({*missing, false, {}});
            said.clear();
        } else if (message.kind == QtMessage::Warning || message.kind == QtMessage::Critical) {
            said.push_back(&message);
        }
    }
    return tried;
}

std::string FirstSaid(const std::vector<const QtMessage *> &said)
{
    return said.empty() ? std::string() : Printable(said.front()->text);
}

// The platforms Qt has, as its fatal message lists them.
std::string AvailablePlatforms(const std::vector<QtMessage> &messages)
{
    constexpr std::string_view opening = "Available platform plugins are: ";
    for (const QtMessage &message : messages) {
        const std::size_t at = message.text.find(opening);
        if (message.kind != QtMessage::Fatal || at == std::string::npos)
            continue;
        std::string_view list = std::string_view(message.text).substr(at + opening.size());
        list = list.substr(0, list.find('\n'));
        if (list.ends_with('.'))
            list.remove_suffix(1);
        return Printable(list);
    }
    return {};
}

std::string Named(std::string_view variable, const std::optional<std::string> &value)
{
    return std::string(variable) + "=" + Printable(value.value_or(""));
}

std::string Waited(int seconds)
{
    return " does not answer (waited " + std::to_string(seconds) + " s)";
}

// What the system lacked, for the errors that mean it lacked something; else nothing.
std::string Shortage(int error)
{
    const std::string why = std::string(" (") + std::strerror(error) + ")";
    switch (error) {
    case EMFILE:
        return "the program has no file descriptor to spare" + why;
    case ENFILE:
        return "the system has no file descriptor to spare" + why;
    case ENOMEM:
    case ENOBUFS:
        return "the system is short of memory" + why;
    case EAGAIN:
        return "the system allows no further process or thread" + why;
    default:
        return {};
    }
}

bool IsSet(const std::optional<std::string> &value)
{
    return value && !value->empty();
}

std::string XCause(const StartFailure &failure, const std::vector<const QtMessage *> &said)
{
    const DisplayEnvironment &environment = failure.environment;
    const XAnswer &x = failure.x;
    if (!IsSet(environment.display))
        return "DISPLAY is not set";
    const std::string display = Named("DISPLAY", environment.display);
    switch (x.outcome) {
    case XAnswer::AuthorityNotAFile:
        return Named("XAUTHORITY", environment.xauthority)
               + " is not a file of X authorities (the X library waits on it for ever)";
    case XAnswer::NotADisplayName:
        return display + " does not name a display";
    case XAnswer::Refused:
        return "the X server at " + display + " refuses the connection"
               + (x.said.empty() ? std::string() : " (it says: " + Printable(x.said) + ")");
    case XAnswer::Failed:
        if (std::string shortage = Shortage(x.error); !shortage.empty())
            return shortage;
        if (x.error == ENOENT || x.error == ECONNREFUSED)
            return "no X server runs at " + display;
        return "the X server at " + display + " cannot be reached"
               + (x.error ? std::string(" (") + std::strerror(x.error) + ")" : std::string());
    case XAnswer::Silent:
        return "the X server at " + display + Waited(failure.waitedSeconds);
    case XAnswer::Accepted:
    case XAnswer::NotAsked:
        break;
    }
    const std::string qt = FirstSaid(said);
    return "the X server at " + display + " did not let Qt connect" + (qt.empty() ? "" : ": " + qt);
}

// Where the Wayland library looks for its compositor, as it reads the environment; or, when it
// cannot look anywhere, why.
struct WaylandPlace
{
    std::string path;  // as the library has it
    std::string where; // as the player is told it
    std::string why;
};

WaylandPlace WhereWaylandLooks(const DisplayEnvironment &environment)
{
    if (environment.waylandSocket)
        return {{},
                {},
                "the Wayland connection handed over in " + Named("WAYLAND_SOCKET", environment.waylandSocket)
                    + " cannot be used"};
    const bool named = IsSet(environment.waylandDisplay);
    std::string path = named ? *environment.waylandDisplay : "wayland-0";
    if (!path.starts_with('/')) {
        if (!IsSet(environment.runtimeDir))
            return {{},
                    {},
                    std::string("XDG_RUNTIME_DIR is not set, so the Wayland socket ")
                        + (named ? Named("WAYLAND_DISPLAY", environment.waylandDisplay) : "wayland-0")
                        + " cannot be found"};
        path = *environment.runtimeDir + "/" + path;
    }
    // A socket's path has room for 107 bytes on Linux, its end included.
    if (constexpr std::size_t room = 108; path.size() >= room)
        return {{},
                {},
                "the Wayland socket's path is " + std::to_string(path.size()) + " bytes long, longer than "
                    + std::to_string(room - 1) + " (" + Printable(path) + ")"};
    return {path, Printable(path) + (named ? "" : " (WAYLAND_DISPLAY is not set)"), {}};
}

std::string WaylandCause(const StartFailure &failure, const std::vector<const QtMessage *> &said)
{
    const WaylandPlace place = WhereWaylandLooks(failure.environment);
    if (!place.why.empty())
        return place.why;
    const WaylandAnswer &wayland = failure.wayland;
    if (wayland.outcome == WaylandAnswer::Failed) {
        if (std::string shortage = Shortage(wayland.error); !shortage.empty())
            return shortage;
        return "no Wayland compositor listens at " + place.where;
    }
    const std::string qt = FirstSaid(said);
    return "the Wayland compositor at " + place.where + " did not let Qt connect"
           + (qt.empty() ? "" : ": " + qt);
}

// Qt finds its plugins and connects with descriptors of its own: with one left at most, that is
// what kept it from starting, whatever it said.
bool NoDescriptorToSpare(const StartFailure &failure)
{
    return failure.spareDescriptors >= 0 && failure.spareDescriptors <= 1;
}

bool IsShortage(const StartFailure &failure)
{
    return NoDescriptorToSpare(failure)
           || (failure.x.outcome == XAnswer::Failed && !Shortage(failure.x.error).empty())
           || (failure.wayland.outcome == WaylandAnswer::Failed && !Shortage(failure.wayland.error).empty());
}

constexpr std::string_view FromADesktop = "start it from a desktop session.";
constexpr std::string_view Scarce = "close some programs or raise the limit, and try again.";
constexpr std::string_view OtherPlatform =
    "name another of Qt's platforms in QT_QPA_PLATFORM, or leave it unset.";

std::string Joined(const std::vector<std::string> &causes)
{
    std::string joined;
    for (const std::string &cause : causes)
        joined += cause + "; ";
    return joined;
}

} // namespace

std::vector<std::string> PlatformsThatFailed(const std::vector<QtMessage> &messages)
{
    std::vector<std::string> names;
    for (const Tried &tried : TriedPlatforms(messages))
        if (tried.found)
            names.push_back(tried.name);
    return names;
}

std::optional<std::string> WaylandSocketPath(const DisplayEnvironment &environment)
{
    const WaylandPlace place = WhereWaylandLooks(environment);
    if (!place.why.empty())
        return std::nullopt;
    return place.path;
}

std::string Printable(std::string_view value)
{
    value = value.substr(0, value.find('\n'));
    while (!value.empty() && (value.back() == '\r' || value.back() == '\0'))
        value.remove_suffix(1);
    std::string printable;
    while (!value.empty()) {
        char32_t character = 0;
        const std::size_t length = CharacterLength(value, character);
        std::string piece;
        if (length == 0 || IsControl(character)) {
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(value[i]));
                piece += escaped;
            }
        } else {
            piece = value.substr(0, length);
        }
        if (printable.size() + piece.size() > LongestValue)
            return printable + "…";
        printable += piece;
        value.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return printable;
}

std::string Explain(const StartFailure &failure)
{
    const std::string platform = "\"" + Printable(failure.platform) + "\"";
    if (failure.kind == StartFailure::NoScreen) {
        std::vector<const QtMessage *> said;
        for (const QtMessage &message : failure.messages)
            if (message.kind == QtMessage::Warning || message.kind == QtMessage::Critical)
                said.push_back(&message);
        const std::string qt = FirstSaid(said);
        return "devinor: the window cannot open: Qt's platform " + platform + " has no screen"
               + (qt.empty() ? "" : " (Qt says: " + qt + ")") + "; " + std::string(OtherPlatform);
    }
    if (failure.kind == StartFailure::NoAnswer) {
        std::string cause;
        if (IsXPlatform(failure.platform))
            cause = XCause(failure, {});
        else if (IsWaylandPlatform(failure.platform))
            cause = WhereWaylandLooks(failure.environment).why;
        if (IsWaylandPlatform(failure.platform) && cause.empty())
            cause = "the Wayland compositor at " + WhereWaylandLooks(failure.environment).where
                    + Waited(failure.waitedSeconds);
        if (cause.empty())
            cause = "the display for Qt's platform " + platform + Waited(failure.waitedSeconds);
        return "devinor: no display could be opened: " + cause + "; " + std::string(FromADesktop);
    }

    if (NoDescriptorToSpare(failure))
        return "devinor: the window cannot open: " + Shortage(EMFILE) + "; " + std::string(Scarce);

    std::vector<std::string> causes;
    std::vector<std::string> missing;
    bool displays = false;
    bool others = false;
    for (const Tried &tried : TriedPlatforms(failure.messages)) {
        std::string cause;
        if (!tried.found) {
            missing.push_back("\"" + Printable(tried.name) + "\"");
            continue;
        }
        if (IsXPlatform(tried.name)) {
            cause = XCause(failure, tried.said);
            displays = true;
        } else if (IsWaylandPlatform(tried.name)) {
            cause = WaylandCause(failure, tried.said);
            displays = true;
        } else {
            const std::string qt = FirstSaid(tried.said);
            cause = "Qt's platform \"" + Printable(tried.name) + "\" could not start"
                    + (qt.empty() ? "" : ": " + qt);
            others = true;
        }
        // A platform asked for twice failed twice for one reason.
        if (std::find(causes.begin(), causes.end(), cause) == causes.end())
            causes.push_back(cause);
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string &name : missing)
            names += (names.empty() ? "" : ", ") + name;
        const std::string available = AvailablePlatforms(failure.messages);
        causes.push_back("Qt has no platform " + names
                         + (available.empty() ? "" : " (it has: " + available + ")"));
    }
    if (causes.empty()) {
        for (const QtMessage &message : failure.messages)
            if (message.kind == QtMessage::Fatal)
                causes.push_back("Qt says: " + Printable(message.text));
        if (causes.empty())
            causes.push_back("Qt could not start");
        others = true;
    }
    const std::string_view advice = IsShortage(failure)          ? Scarce
                                    : !missing.empty() || others ? OtherPlatform
                                                                 : FromADesktop;
    const bool onlyDisplays = displays && missing.empty() && !others;
    return std::string("devinor: ")
           + (onlyDisplays ? "no display could be opened: " : "the window cannot open: ") + Joined(causes)
           + std::string(advice);
}

} // namespace devinor::app
