#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
"""Plays a short game the way a screen reader sees it, over AT-SPI: every control is found by
its role and French name, the peg boxes give their value and bounds, a value set through the
accessibility bus reaches the game, the record's new line and the message text can be read,
and the game's buttons can be pressed from there. Usage: screenreader_test.py <devinor>"""
import os
import subprocess
import sys
import time
import warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import (announce_screen_reader, application, applications, descendants, fail,  # noqa: E402
                        named, record_text, wait_for)

# Atspi marks some of the calls every screen reader still makes (action names) as deprecated.
warnings.simplefilter("ignore", DeprecationWarning)


# Accessible objects carry the Action, Text and Value interfaces' methods themselves.
def press(button):
    for i in range(button.get_n_actions()):
        if button.get_action_name(i) == "Press":
            button.do_action(i)
            return
    fail("no Press action on " + button.get_name())


def main():
    announce_screen_reader()
    # Under GNOME's platform theme, which loads GTK into the game, as on a GNOME desktop.
    game = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORMTHEME="gtk3"))
    app = wait_for("the game on the accessibility bus", lambda: application("devinor"))
    time.sleep(1)  # time for a second registration to show, were there one
    Atspi.get_desktop(0).clear_cache()
    listed = applications("devinor")
    if len(listed) != 1:
        fail("the game is listed %d times on the accessibility bus" % len(listed))

    for k in range(1, 7):
        box = wait_for("Pion %d" % k, lambda: named(app, Atspi.Role.SPIN_BUTTON, "Pion %d" % k))
        reading = (box.get_current_value(), box.get_minimum_value(), box.get_maximum_value())
        if reading != (1, 1, 7):
            fail("Pion %d reads %s in %s..%s" % ((k,) + reading))
        if box.get_description() != "Couleur orange":
            fail("Pion %d described as %r" % (k, box.get_description()))
    for caption in ("Validation", "Abandon", "Nouvelle partie", "Quitter"):
        wait_for(caption, lambda: named(app, Atspi.Role.PUSH_BUTTON, caption))
    record = wait_for("the record", lambda: named(app, Atspi.Role.TEXT, "Historique des propositions"))

    second = named(app, Atspi.Role.SPIN_BUTTON, "Pion 2")
    second.set_current_value(5)
    wait_for("Pion 2 set to 5", lambda: second if second.get_current_value() == 5 else None)
    wait_for("the colour of 5", lambda: second if second.get_description() == "Couleur bleu" else None)

    press(named(app, Atspi.Role.PUSH_BUTTON, "Validation"))
    wait_for("the first line", lambda: record if "  1: 1  5  1  1  1  1" in record_text(record) else None)

    press(named(app, Atspi.Role.PUSH_BUTTON, "Abandon"))
    message = wait_for("the solution message", lambda: next(
        (n for n in descendants(app) if n.get_name().startswith("Il fallait trouver: ")), None))
    first_code = message.get_name()
    print("read: " + first_code)
    dialog = message.get_parent()
    ok = wait_for("its OK button", lambda: named(dialog, Atspi.Role.PUSH_BUTTON, "OK"))
    press(ok)
    wait_for("the message gone", lambda: None if any(
        n.get_name().startswith("Il fallait trouver") for n in descendants(app)) else app)

    press(named(app, Atspi.Role.PUSH_BUTTON, "Quitter"))
    try:
        status = game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("still running after Quitter")
    if status != 0:
        fail("exit status %d" % status)

    # A second launch hides a code of its own, drawn from the time it starts (the same code by
    # chance: once in 7^6).
    second_code = code_at_start(sys.argv[1])
    print("read at the second launch: " + second_code)
    if second_code == first_code:
        fail("two launches hid the same code: " + first_code)
    print("screen reader test passed")


def code_at_start(path):
    """Starts the game, reads the code "Abandon" shows, and quits."""
    game = subprocess.Popen([path])
    wait_for("the game gone from the bus", lambda: None if application("devinor") else True)
    app = wait_for("the game on the accessibility bus", lambda: application("devinor"))
    press(wait_for("Abandon", lambda: named(app, Atspi.Role.PUSH_BUTTON, "Abandon")))
    message = wait_for("the solution message", lambda: next(
        (n for n in descendants(app) if n.get_name().startswith("Il fallait trouver: ")), None))
    code = message.get_name()
    press(wait_for("its OK button", lambda: named(message.get_parent(), Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for("the message gone", lambda: None if any(
        n.get_name().startswith("Il fallait trouver") for n in descendants(app)) else app)
    press(named(app, Atspi.Role.PUSH_BUTTON, "Quitter"))
    try:
        game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the second launch still running after Quitter")
    return code


main()
