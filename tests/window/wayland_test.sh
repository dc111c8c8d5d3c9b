#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game native on Wayland, under weston nested in a virtual X server (whose keyboard xdotool
# drives): an attempt, "Abandon", Enter to dismiss the hidden code, then "Quitter". The message
# box must be attached to the game's window (xdg_toplevel.set_parent, read from the protocol
# log) and the program must end with status 0.
set -euo pipefail
game=$1
with_xvfb=$2

"$with_xvfb" bash -c '
  set -euo pipefail
  fail() { echo "FAIL: $*" >&2; [ -f "$log" ] && tail -n 40 "$log" >&2; exit 1; }
  game=$1
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  log=$XDG_RUNTIME_DIR/protocol.log
  weston="" pid=""
  stop() {
    kill $weston $pid 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
  }
  trap stop EXIT
  weston --backend=x11-backend.so --socket=devinor-test --width=1000 --height=700 --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  weston=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/devinor-test" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/devinor-test" ] || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"

  # The game has the keyboard once the compositor says so: count its keyboard entries.
  entered() { grep -c "wl_keyboard@[0-9]*\.enter(" "$log" || true; }
  wait_keyboard() {
    for _ in $(seq 100); do [ "$(entered)" -ge "$1" ] && return 0; sleep 0.1; done
    fail "the keyboard never came to the game (entry $1)"
  }

  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=devinor-test WAYLAND_DEBUG=1 "$game" 2>"$log" &
  pid=$!
  xdotool mousemove 500 350
  wait_keyboard 1
  sleep 0.3
  xdotool key Return                                        # Validation: attempt 1
  xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return    # Abandon
  wait_keyboard 2                                           # the message box has it
  sleep 0.3
  xdotool key Return                                        # OK
  wait_keyboard 3                                           # back to the game
  sleep 0.3
  xdotool key Tab Tab Tab Return                            # Historique, Validation, Quitter
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running after Quitter"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"

  main=$(grep -o "xdg_toplevel@[0-9]*\.set_title(\"Devinor\")" "$log" | head -n 1 | cut -d. -f1)
  [ -n "$main" ] || fail "no main window"
  grep -q "xdg_toplevel@[0-9]*\.set_parent($main)" "$log" || fail "the message box has no parent"
  grep -q "wl_surface@[0-9]*\.attach" "$log" || fail "nothing drawn"
  echo "wayland test passed"
' wayland "$game"
