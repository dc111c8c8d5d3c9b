# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
"""What the tests read of the accessibility bus (AT-SPI), as a screen reader reads it: the
applications by name, the objects below one, an object by its role and name, a text's whole
content; and how they start and wait as one: accessibility turned on as a screen reader turns
it on, a wait for something to show on the bus, a failure with its reason."""
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def announce_screen_reader():
    # What a screen reader does when it starts: tell applications to expose themselves.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def wait_for(what, find, timeout=60):
    """What find() gives once it gives something; fails naming what after timeout seconds."""
    end = time.time() + timeout
    while time.time() < end:
        # Let the bus's events in, and forget what was cached of the desktop, so that an
        # application or a window that appeared since the last look is seen.
        while GLib.MainContext.default().iteration(False):
            pass
        Atspi.get_desktop(0).clear_cache()
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("never found " + what)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def application(name):
    """The application of that name that shows a window: a library loaded into the program may
    register an empty one of the same name beside it."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name and app.get_child_count() > 0:
            return app
    return None


def named(app, role, name):
    """The object below app of that role (an Atspi.Role: the value every AT-SPI release gives
    alike, where the role's name changes from one to the next) and that name."""
    for node in descendants(app):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def record_text(record):
    # Through the text interface by name: AT-SPI 2.56 gives an accessible a get_text of its own.
    return Atspi.Text.get_text(record, 0, Atspi.Text.get_character_count(record))


def applications(name):
    desktop = Atspi.get_desktop(0)
    return [app for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
            if app is not None and app.get_name() == name]
