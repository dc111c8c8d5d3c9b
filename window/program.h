// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

#include <optional>
#include <string>

class QWidget;

// What differs from one system to another at start-up is in program_unix.cpp (Linux desktops)
// and program_windows.cpp; the rest is shared.

namespace devinor::window {

// Makes the standard streams safe to write before anything else opens a file: descriptors 0 to
// 2 that are closed at start are opened on the null device, so that no connection the program
// opens later (the display's) takes their place and receives what is meant for them; and a
// write to a standard stream that is a closed pipe (EPIPE) or a file past the file-size limit
// (EFBIG) fails instead of ending the program.
// Nothing to do on Windows, whose programs with windows have no such streams.
void OpenStandardStreams();

// Why the window cannot open, in one line, or nothing when a display is at hand: for the
// platforms Qt is asked for (QT_QPA_PLATFORM, a ';' list tried in order, as Qt reads it), else
// X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY), none is named, or none named accepts a connection;
// for each one named, why: not running, not reachable or refusing it (with the X server's own
// reason, its first line cut short and made printable), not answering within 10 s, or the
// system short of what asking takes (descriptors, memory). Asked before Qt starts, which would
// otherwise abort with a message of many lines, or wait for ever for a silent server. Every
// other failure of the start-up (a platform Qt does not know, a display lost while Qt starts,
// a fatal warning) is Qt's, or its libraries', to explain in their own words. On Windows the
// desktop is always there: never anything.
std::string WhyNoDisplay();

// While it lives, keeps the GTK library that the desktop's platform theme may load (GNOME's)
// from registering the program on the accessibility bus a second time, as an application of
// the same name with no window; Qt's own registration, the one with the window, stays. GTK
// reads this from the environment when it starts, while the application object is made: make
// the guard just before and let it go just after. Gone, it gives the environment back as it
// found it, a value of the player's own included, so that no program the game's libraries
// start later inherits the switch (the bus daemon that libdbus launches in a session without
// one would pass it on to every program started through that bus). No GTK on Windows.
class GtkKeptOffTheAccessibilityBus
{
public:
    GtkKeptOffTheAccessibilityBus();
    ~GtkKeptOffTheAccessibilityBus();
    GtkKeptOffTheAccessibilityBus(const GtkKeptOffTheAccessibilityBus &) = delete;
    GtkKeptOffTheAccessibilityBus &operator=(const GtkKeptOffTheAccessibilityBus &) = delete;

private:
    std::optional<std::string> found; // the switch as the program found it
};

// The state the program was asked to open its window in, by whoever started it: maximised,
// minimised, or neither (on Windows, the show state of its start-up information; elsewhere
// always neither, the window manager's rules applying). Set before the window is first shown.
Qt::WindowStates RequestedShowState();

// Gives the application what the desktop knows it by, the name of its desktop entry. Call once
// the application object exists, before the window.
void SetUpApplication();

// What the window's first frame does not need: the application's icon and Qt's own texts in the
// desktop's language (the editors' context menus). Loading them costs milliseconds the player
// would otherwise wait for before seeing the window.
void CompleteSetUp();

// Runs CompleteSetUp once the window's first frame is on screen.
void CompleteSetUpOnceShown(QWidget *window);

} // namespace devinor::window
