#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game native on Wayland, under weston nested in a virtual X server (whose keyboard xdotool
# drives): an attempt, "Abandon", Enter to dismiss the hidden code, then "Quitter". The message
# box must be attached to the game's window (xdg_toplevel.set_parent, read from the protocol
# log) and the program must end with status 0. Asked for X11 first, with Wayland alone at hand,
# the game opens on Wayland.
# Usage: wayland_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# The protocol as the game saw it.
log() { tail -n 40 "$XDG_RUNTIME_DIR/protocol.log"; }
# The game, or its message box, has the keyboard once the compositor says so: the keyboard's
# entries into its surfaces are counted.
entered_at_least() { (($(grep -c "wl_keyboard@[0-9]*\.enter(" "$XDG_RUNTIME_DIR/protocol.log") >= $1)); }
wait_keyboard() { wait_for 10 entered_at_least "$1" || fail "the keyboard never came to the game (entry $1): $(log)"; }

play() {
  local game=$1 pid status=0 main
  # A list of platforms whose first is not at hand (no DISPLAY): the game opens on the next.
  env -u DISPLAY QT_QPA_PLATFORM='xcb;wayland' WAYLAND_DEBUG=1 "$game" 2>"$XDG_RUNTIME_DIR/listed.log" &
  pid=$!
  wait_for 10 grep -q 'set_title("Devinor")' "$XDG_RUNTIME_DIR/listed.log" ||
    fail "QT_QPA_PLATFORM='xcb;wayland' with Wayland alone did not open the window: $(tail -n 5 "$XDG_RUNTIME_DIR/listed.log")"
  kill "$pid"
  wait "$pid" || true
  WAYLAND_DEBUG=1 "$game" 2>"$XDG_RUNTIME_DIR/protocol.log" &
  pid=$!
  xdotool mousemove 512 384
  wait_keyboard 1
  xdotool key Return                                     # Validation: attempt 1
  xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # Abandon
  wait_keyboard 2                                        # the message box has it
  xdotool key Return                                     # OK
  wait_keyboard 3                                        # back to the game
  xdotool key Tab Tab Tab Return                         # Historique, Validation, Quitter
  wait_for 10 ended "$pid" || { kill "$pid"; fail "still running after Quitter: $(log)"; }
  wait "$pid" || status=$?
  ((status == 0)) || fail "exit status $status: $(log)"

  main=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Devinor")' "$XDG_RUNTIME_DIR/protocol.log" | head -n 1 | cut -d. -f1)
  [[ -n $main ]] || fail "no main window: $(log)"
  grep -q "xdg_toplevel@[0-9]*\.set_parent($main)" "$XDG_RUNTIME_DIR/protocol.log" || fail "the message box has no parent"
  grep -q "wl_surface@[0-9]*\.attach" "$XDG_RUNTIME_DIR/protocol.log" || fail "nothing drawn"
}

on_display() { on_wayland play "$@"; }
main() {
  on_xvfb on_display "$1"
  echo "wayland test passed"
}

run_script "$@"
