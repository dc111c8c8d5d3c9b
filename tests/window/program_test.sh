#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game as a whole program: it opens its window on a real X server, ends with status 0 when
# "Quitter" is pressed from the keyboard, reads no command line, and without a display says so
# in one line, and once a message closes it takes the keyboard back with no window manager.
set -euo pipefail
game=$1
run=$2
with_xvfb=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

# Without a display: one clear line and a failure status, no Qt abort.
set +e
for platform in "" xcb wayland; do
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform "$game" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "status $status without a display (platform '$platform')"
  [ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "more than one line: $message"
done
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$run" "$game" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "started without a display"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "more than one line: $message"
[[ "$message" == *"no display"* ]] || fail "unclear message: $message"

# A display that cannot be opened: not running, unreachable, refusing the connection, or a
# Wayland socket that is not there. One line, status 1, no abort and no core.
one_line_and_status_1() {
  local what=$1 message status
  shift
  set +e
  message=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1)
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "status $status with $what: $message"
  [ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "more than one line with $what: $message"
  [[ "$message" == *"no display could be opened"* ]] || fail "unclear message with $what: $message"
}
unused=99
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
one_line_and_status_1 "a display not running" DISPLAY=":$unused"
one_line_and_status_1 "an unreachable host" DISPLAY=nohost.invalid:0
one_line_and_status_1 "no Wayland socket" -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
# An X server that asks for a cookie the game does not have.
auth=$(mktemp -d)
xauth -q -f "$auth/server" add :0 . "$(mcookie)"
Xvfb -displayfd 3 -auth "$auth/server" -nolisten tcp 3>"$auth/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$auth"' EXIT
for _ in $(seq 300); do [ -s "$auth/display" ] && break; sleep 0.05; done
[ -s "$auth/display" ] || fail "Xvfb gave no display"
one_line_and_status_1 "a display refusing the connection" DISPLAY=":$(head -n 1 "$auth/display")" \
  XAUTHORITY="$auth/none"
kill $xvfb

# On a virtual X server: Tab to "Quitter", Enter, and the program ends with status 0. The
# arguments would send the window elsewhere and rename it if anything read them.
"$with_xvfb" bash -c '
  set -euo pipefail
  fail() { echo "FAIL: $*" >&2; exit 1; }
  "$1" -platform offscreen -qwindowtitle Autre >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^Devinor$" | head -n 1)
  [ -n "$window" ] || fail "no window named Devinor"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key Tab Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "still running after Quitter"; }
  wait "$pid" || fail "exit status $?"
' program "$game"
# With no window manager, a message closes and the keyboard comes back to the game: real keys,
# through the X server's focus, walk from "Abandon" to "Quitter" and press it.
"$with_xvfb" bash -c '
  set -euo pipefail
  fail() { echo "FAIL: $*" >&2; exit 1; }
  "$1" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^Devinor$" | head -n 1)
  [ -n "$window" ] || fail "no window named Devinor"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return   # Abandon
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.05
  done
  [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -ge 2 ] || fail "no message box"
  xdotool key Return                                        # OK
  sleep 0.3
  [ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game has not the keyboard after the message"
  xdotool key Tab Tab Tab Return                            # Historique, Validation, Quitter
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "keys after the message did not reach the game"; }
  wait "$pid" || fail "exit status $?"
' program "$game"
echo "program test passed"
