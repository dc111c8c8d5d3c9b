#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
"""A whole game played by keyboard with the Orca screen reader, as a blind player would, and
what Orca says at each step read from its debug log ("SPEECH OUTPUT" lines). Runs on a virtual
X server under openbox, inside its own D-Bus session. Usage: orca_test.py <devinor> <work dir>

Prints Orca's transcript of the game, step by step."""
import os
import re
import subprocess
import sys
import time

game, work = sys.argv[1], sys.argv[2]
log_path = os.path.join(work, "orca.log")
processes = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("--- what Orca said:", file=sys.stderr)
    for line in spoken():
        print("  " + line, file=sys.stderr)
    stop()
    sys.exit(1)


def stop():
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def spoken():
    """Everything Orca has said so far, in order."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*\{", log.read())]
    except FileNotFoundError:
        return []


# A push button as Orca names its role: "push button" up to Orca 43, "button" from Orca 48.
BUTTON = r"(?:push )?button"


def wait_said(pattern, since, timeout=15):
    """Waits until Orca says something matching pattern after the first `since` utterances;
    returns what it said from there."""
    end = time.time() + timeout
    while time.time() < end:
        said = spoken()[since:]
        if any(re.search(pattern, s) for s in said):
            settle()  # what follows belongs to the same step
            return spoken()[since:]
        time.sleep(0.1)
    fail("Orca never said /%s/ (said since: %s)" % (pattern, spoken()[since:]))


def settle(quiet=0.8, longest=15):
    """Waits until Orca has worked through what it was told: its log stays still for a while.
    A player waits to hear each thing before the next key; so does the test, or Orca, behind,
    finds the focus it is told of already gone and stays silent."""
    end = time.time() + longest
    last = -1
    still_since = time.time()
    while time.time() < end:
        size = os.path.getsize(log_path) if os.path.exists(log_path) else 0
        if size != last:
            last, still_since = size, time.time()
        elif time.time() - still_since >= quiet:
            return
        time.sleep(0.1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


transcript = []


def step(title, action, pattern):
    since = len(spoken())
    action()
    said = wait_said(pattern, since)
    transcript.append((title, said))
    return said


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    processes.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
    # Orca's own launcher, with three changes for a test: its debug log is written a line at a
    # time, so that nothing is lost when it is stopped; it keeps the interpreter's process name
    # and does not look for other Orcas, so that a player's own Orca (or another copy of this
    # test) neither stops it nor is stopped by it. It is never started with --replace, which
    # kills every process named orca of the user.
    launcher = ("import builtins, runpy, sys\n"
                "real = builtins.open\n"
                "def line_buffered(file, mode='r', *args, **kw):\n"
                "    if mode == 'w' and not args and 'buffering' not in kw:\n"
                "        kw['buffering'] = 1\n"
                "    return real(file, mode, *args, **kw)\n"
                "builtins.open = line_buffered\n"
                "sys.argv = ['orca'] + sys.argv[1:]\n"
                "main = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')['main']\n"
                "main.__globals__['setProcessName'] = lambda name: False\n"
                "main.__globals__['otherOrcas'] = lambda: []\n"
                "sys.exit(main())\n")
    prefs = os.path.join(work, "prefs")
    os.makedirs(prefs, exist_ok=True)
    processes.append(subprocess.Popen(
        [sys.executable, "-c", launcher, "-u", prefs, "--debug-file=" + log_path],
        stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT, env=env))
    wait_said(r"Screen reader on", 0, timeout=60)

    started = len(spoken())
    player = subprocess.Popen([game], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    processes.append(player)
    said = wait_said(r"Validation " + BUTTON, started, timeout=60)
    transcript.append(("The game opens", said))
    if not any("Devinor frame" in s for s in said):
        fail("the window is not read as a frame named Devinor: %s" % said)

    if not any("Votre proposition panel" in s for s in said):
        fail("the group is not read by its name spelled right: %s" % said)

    found = {}  # what the game has said that later steps need: the hidden code

    def line(number, pegs, blacks=r"\d", whites=r"\d"):
        return r"%d: %s    %s noir\(s\) et %s blanc\(s\)" % (number, "  ".join(pegs), blacks, whites)

    def propose(pegs):
        """From Validation: Quitter, then each box typed over, then back to Validation."""
        def act():
            keys("Tab")
            for digit in pegs:
                keys("Tab", digit)
            keys(*["shift+Tab"] * 7)  # Pion 5 … Pion 1, Quitter, Validation
        return act

    def wrong():
        """A proposal one peg off the hidden code."""
        code = found["code"]
        return [str(int(code[0]) % 7 + 1)] + code[1:]

    def attempts(count):
        """Validation pressed count times, each line heard before the next."""
        def act():
            for _ in range(count):
                since = len(spoken())
                keys("Return")
                wait_said(r"noir\(s\)", since)
        return act

    def learn_code(said):
        found["code"] = re.search(r"Il fallait trouver: ((?:\d  ){6})", " ".join(said)).group(1).split()

    # Each step: what the player does, what Orca must say for it, and what to note from it.
    # Keys go from one control to the next in the window's tab order: Validation, Quitter,
    # Pion 1 … Pion 6, Nouvelle partie, Abandon, the record.
    steps = [
        ("Tab, Tab to the first peg box", lambda: keys("Tab", "Tab"), r"Couleur orange", None),
        ("Type 2", lambda: keys("2"), r"Couleur bleu ciel", None),
        ("Type a letter", lambda: keys("a"), r"Refusé : un chiffre de 1 à 7", None),
        ("Enter in the box", lambda: keys("Return"), r"Refusé : c'est Validation qui propose", None),
        ("Up", lambda: keys("Up"), r"Couleur vert bleuté", None),
        ("Tab to Pion 2", lambda: keys("Tab"), r"Pion 2 (?:1 spin button|spin button 1)", None),
        ("Type 9", lambda: keys("9"), r"Aucune couleur", None),
        ("Tab on: the box is corrected", lambda: keys("Tab"), r"Pion 2 corrigé : 7\. Couleur pourpre", None),
        ("Shift+Tab four times, back to Validation", lambda: keys(*["shift+Tab"] * 4),
         r"Validation " + BUTTON, None),
        ("Enter: the first attempt", lambda: keys("Return"), line(1, ["3", "7", "1", "1", "1", "1"]), None),
        ("Shift+Tab to the record", lambda: keys("shift+Tab"),
         r"Cette partie : 1 ligne\(s\), à lire avec la flèche haut", None),
        ("Shift+Tab twice to Nouvelle partie", lambda: keys("shift+Tab", "shift+Tab"),
         r"Nouvelle partie " + BUTTON, None),
        ("Enter", lambda: keys("Return"), r"Lignes de la partie effacées, nouveau code tiré", None),
        ("Enter again", lambda: keys("Return"), r"Lignes de la partie effacées, nouveau code tiré", None),
        ("Tab to Abandon, Enter", lambda: keys("Tab", "Return"), r"Il fallait trouver: (\d  ){6}", learn_code),
        ("Enter: the message closes", lambda: keys("Return"), r"Abandon " + BUTTON, None),
        ("Tab twice to Validation", lambda: keys("Tab", "Tab"), r"Validation " + BUTTON, None),
        ("A wrong proposal typed in the boxes", lambda: propose(wrong())(), r"Validation " + BUTTON, None),
        ("Enter thirteen times", attempts(13), line(13, [r"\d"] * 6), None),
        ("Enter: the fourteenth attempt", lambda: keys("Return"), r"Il fallait trouver", None),
        ("Enter: the message closes", lambda: keys("Return"),
         r"14: .*Code montré ; la partie continue avec le même code", None),
        ("The hidden code typed in the boxes", lambda: propose(found["code"])(), r"Validation " + BUTTON, None),
        ("Enter: the winning attempt", lambda: keys("Return"), r"Bravo!!", None),
        ("Enter: the message closes", lambda: keys("Return"),
         r"15: .*6 noir\(s\) et 0 blanc\(s\) Bravo!! Nouvelle partie : un nouveau code est tiré", None),
        ("Tab to Quitter", lambda: keys("Tab"), r"Quitter " + BUTTON, None),
    ]
    for title, act, pattern, note in steps:
        said = step(title, act, pattern)
        if note:
            note(said)
        if title == "Enter: the winning attempt" and not any(
                re.search(line(15, found["code"], "6", "0"), s) for s in said):
            fail("the winning line was not said before Bravo!!: %s" % said)
        if title == "Enter again" and not any("Lignes de la partie" in s for s in said):
            fail("the news was not said a second time: %s" % said)
    keys("Return")
    try:
        status = player.wait(15)
    except subprocess.TimeoutExpired:
        fail("the game did not end on Quitter")
    if status != 0:
        fail("the game ended with status %d" % status)

    for title, said in transcript:
        print("%s:" % title)
        for s in said:
            print("    %s" % s)
    stop()
    print("orca test passed")


try:
    main()
finally:
    stop()
