#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game as a whole program: it opens its window on a real X server, ends with status 0 when
# "Quitter" is pressed from the keyboard, reads no command line, and where Qt cannot open a
# display ends after Qt's words with its hint and status 1, and once a message closes it takes
# the keyboard back with no window manager.
# Usage: program_test.sh GAME RUN
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# A display that cannot be opened: not running, unreachable, refusing the connection, or a
# Wayland socket that is not there. Qt's words, then the hint as the last line; status 1, no
# abort and no core.
hinted_with_status_1() {
  local what=$1 message status
  shift
  set +e
  message=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1)
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "status $status with $what: $message"
  [[ "$(printf '%s\n' "$message" | tail -n 1)" == "devinor: "* ]] || fail "no hint last with $what: $message"
}

# An X server that asks for a cookie the game does not have.
refuses_the_connection() {
  game=$1
  hinted_with_status_1 "a display refusing the connection" DISPLAY="$DISPLAY" XAUTHORITY=/nonexistent
}

# Tab to "Quitter", Enter, and the program ends with status 0. The arguments would send the
# window elsewhere and rename it if anything read them.
quits_on_quitter() {
  local pid window
  "$1" -platform offscreen -qwindowtitle Autre >/dev/null 2>&1 &
  pid=$!
  window=$(game_window "$pid") || fail "no window named Devinor"
  give_keyboard "$window" || fail "the game's window did not take the keyboard"
  xdotool key Tab Return
  wait_for 5 ended "$pid" || { kill "$pid"; fail "still running after Quitter"; }
  wait "$pid" || fail "exit status $?"
}

# With no window manager, a message closes and the keyboard comes back to the game: real keys,
# through the X server's focus, walk from "Abandon" to "Quitter" and press it.
takes_the_keyboard_back() {
  local pid window
  "$1" >/dev/null 2>&1 &
  pid=$!
  window=$(game_window "$pid") || fail "no window named Devinor"
  give_keyboard "$window" || fail "the game's window did not take the keyboard"
  xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # Abandon
  wait_for 5 message_shown "$pid" || fail "no message box"
  xdotool key Return # OK
  wait_for 5 has_keyboard "$window" || fail "the game has not the keyboard after the message"
  xdotool key Tab Tab Tab Return # Historique, Validation, Quitter
  wait_for 5 ended "$pid" || { kill "$pid"; fail "keys after the message did not reach the game"; }
  wait "$pid" || fail "exit status $?"
}
message_shown() { (($(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l) >= 2)); }

main() {
  game=$1
  run=$2
  # Without a display: Qt's words, the hint last, a failure status, no Qt abort.
  set +e
  for platform in "" xcb wayland; do
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform "$game" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "status $status without a display (platform '$platform')"
    [[ "$(printf '%s\n' "$message" | tail -n 1)" == "devinor: "* ]] || fail "no hint last: $message"
  done
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$run" "$game" 2>&1)
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "started without a display"
  [[ "$(printf '%s\n' "$message" | tail -n 1)" == "devinor: "*"DISPLAY non défini"* ]] || fail "unclear message: $message"

  unused=99
  while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
  hinted_with_status_1 "a display not running" DISPLAY=":$unused"
  hinted_with_status_1 "an unreachable host" DISPLAY=nohost.invalid:0
  hinted_with_status_1 "no Wayland socket" -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
  auth=$(mktemp -d)
  xauth -q -f "$auth/server" add :0 . "$(mcookie)"
  on_xvfb -a "$auth/server" refuses_the_connection "$game"
  rm -rf "$auth"

  on_xvfb quits_on_quitter "$game"
  on_xvfb takes_the_keyboard_back "$game"
  echo "program test passed"
}

run_script "$@"
