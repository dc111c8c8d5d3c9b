#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
"""The game ends cleanly while Qt's AT-SPI bridge holds keys for a screen reader: with a
screen reader listening, the registry is stopped, so that it answers no key, and Return is
pressed on "Abandon" just before the window manager closes the window (Alt+F4). The bridge
must have been given its answer (the time-out Qt reports) before the game ends, and the game
must end with status 0: under the sanitizers, a key still held at the end is a leak, and
fails it.
Usage: heldkeys_test.py <devinor>"""
import os
import signal
import subprocess
import sys
import time
import warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import announce_screen_reader, application, fail, wait_for  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)


def registry_pid():
    """The process of the screen readers' registry, on this test's own accessibility bus."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None)[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    return a11y.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "GetConnectionUnixProcessID", GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                          GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 5000, None)[0]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def main():
    announce_screen_reader()
    game = subprocess.Popen([sys.argv[1]], stderr=subprocess.PIPE, text=True)
    try:
        wait_for("the game on the accessibility bus", lambda: application("devinor"))
        # A screen reader listening for focus: the registry now lists a listener, and Qt's
        # bridge passes every key the game gets to the registry before the game.
        focused = []
        listener = Atspi.EventListener.new(
            lambda event: focused.append(event.source.get_name()) if event.detail1 else None)
        listener.register("object:state-changed:focused")
        window = wait_for("the game's window", lambda: xdotool(
            "search", "--onlyvisible", "--pid", str(game.pid)).split() or None)[0]
        xdotool("windowactivate", "--sync", window)
        # Tab until Abandon has the keyboard, each key through the registry, which answers.
        for _ in range(30):
            xdotool("key", "Tab")
            time.sleep(0.2)
            while GLib.MainContext.default().iteration(False):
                pass
            if focused and focused[-1] == "Abandon":
                break
        else:
            fail("Abandon never had the keyboard: heard focus on %s" % focused)

        registry = registry_pid()
        os.kill(registry, signal.SIGSTOP)
        try:
            # The bridge holds Return and Alt, which the registry never answers (the bridge
            # waits 100 ms for it), and openbox, which takes F4, closes the window before that.
            xdotool("key", "Return", "alt+F4")
            try:
                game.wait(timeout=20)
            except subprocess.TimeoutExpired:
                fail("still running after its window was closed, with keys held for the screen reader")
        finally:
            os.kill(registry, signal.SIGCONT)
        said = game.stderr.read()
        if game.returncode != 0:
            fail("exit status %d: %s" % (game.returncode, said))
        if "keyEventError" not in said:
            fail("the game ended before Qt's bridge had its answer for the key; it wrote: %r" % said)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    print("held keys test passed")


main()
