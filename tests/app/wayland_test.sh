#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game native on Wayland, under weston nested in a virtual X server (whose keyboard xdotool
# drives): an attempt, "Abandon", the space bar held on OK to dismiss the hidden code, then
# "Quitter". The message box must be attached to the game's window (xdg_toplevel.set_parent,
# read from the protocol log) and the program must end with status 0. The game plays with its
# frames answered late (LATE-FRAMES, preloaded), as on a loaded machine: the message box and the
# window each close right after drawing, while the display may still be answering that frame.
# A second game plays with Qt's reading threads woken late (LATE-WAKES, preloaded), as on a
# loaded machine, and still ends on "Quitter" with status 0.
# Asked for X11 first, with Wayland alone at hand, the game opens on Wayland.
# Usage: wayland_test.sh GAME LATE-FRAMES LATE-WAKES
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# The protocol as the game saw it.
log() { tail -n 40 "$XDG_RUNTIME_DIR/protocol.log"; }
# The game, or its message box, has the keyboard once the compositor says so: the keyboard's
# entries into its surfaces are counted.
entered_at_least() { (($(grep -c "wl_keyboard@[0-9]*\.enter(" "$XDG_RUNTIME_DIR/protocol.log") >= $1)); }
wait_keyboard() { wait_for 10 entered_at_least "$1" || fail "the keyboard never came to the game (entry $1): $(log)"; }
# holding main|box: whether the display's answer to a frame of the game's window, or of its
# latest message box, is being held by the stand-in for late frames, which says when it holds
# one and lets it go.
holding() {
  awk -v which="$1" '
    function id(kind) { match($0, kind "@[0-9]+"); return substr($0, RSTART, RLENGTH) }
    /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/ {
      xdg = id("xdg_surface"); sub(/.*, /, ""); sub(/\).*/, ""); surface_of[xdg] = $0; next }
    /get_toplevel\(new id xdg_toplevel@[0-9]+\)/ {
      xdg = id("xdg_surface"); sub(/.*new id /, ""); sub(/\).*/, ""); toplevel_of[$0] = surface_of[xdg]; next }
    which == "main" && !surface && /set_title\("Devinor"\)/ { surface = toplevel_of[id("xdg_toplevel")] }
    which == "box" && /set_parent\(/ { surface = toplevel_of[id("xdg_toplevel")] }
    /-> wl_surface@[0-9]+\.frame\(/ { cb = id("wl_callback"); mine[cb] = id("wl_surface") == surface }
    /^lateframes: held / { cb = id("wl_callback"); if (mine[cb]) held[cb] = 1 }
    /^lateframes: let go / { delete held[id("wl_callback")] }
    END { exit length(held) ? 0 : 1 }' "$XDG_RUNTIME_DIR/protocol.log"
}
wait_holding() { wait_for 10 holding "$1" || fail "no frame of the $1 held: $(log)"; }
# press XDOTOOL-ARG...: presses keys for the game, started as $pid, and sees them reach it
# (press_for, which presses again keys a loaded nested compositor never passed on).
press() { press_for "$XDG_RUNTIME_DIR/protocol.log" "$pid" "$@" || fail "xdotool $* never reached the game: $(log)"; }

play() {
  local game=$1 late_frames=$2 late_wakes=$3 pid status=0 main
  # A list of platforms whose first is not at hand (no DISPLAY): the game opens on the next.
  env -u DISPLAY QT_QPA_PLATFORM='xcb;wayland' WAYLAND_DEBUG=1 "$game" 2>"$XDG_RUNTIME_DIR/listed.log" &
  pid=$!
  wait_for 10 grep -q 'set_title("Devinor")' "$XDG_RUNTIME_DIR/listed.log" ||
    fail "QT_QPA_PLATFORM='xcb;wayland' with Wayland alone did not open the window: $(tail -n 5 "$XDG_RUNTIME_DIR/listed.log")"
  kill "$pid"
  wait "$pid" || true
  # Qt takes a window whose frame is late by 100 ms for one the compositor no longer shows: its
  # patience is set past the lag, which stands for a thread held up, not for a hidden window.
  LD_PRELOAD=$late_frames QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=10000 WAYLAND_DEBUG=1 "$game" \
    2> >(protocol_to "$XDG_RUNTIME_DIR/protocol.log") &
  pid=$!
  xdotool mousemove 512 384
  wait_keyboard 1
  press key Return                                     # Validation: attempt 1
  press key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # Abandon
  wait_keyboard 2                                        # the message box has it
  # The box and the window each close while the display answers a frame drawn just before.
  press keydown space                                  # OK, drawn pressed
  wait_holding box
  press keyup space                                    # and released
  wait_keyboard 3                                      # back to the game
  press key Tab Tab Tab                                # Historique, Validation, Quitter
  wait_holding main
  press key Return
  wait_for 10 ended "$pid" || { kill "$pid"; fail "still running after Quitter: $(log)"; }
  wait "$pid" || status=$?
  ((status == 0)) || fail "exit status $status: $(log)"

  main=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Devinor")' "$XDG_RUNTIME_DIR/protocol.log" | head -n 1 | cut -d. -f1)
  [[ -n $main ]] || fail "no main window: $(log)"
  grep -q "xdg_toplevel@[0-9]*\.set_parent($main)" "$XDG_RUNTIME_DIR/protocol.log" || fail "the message box has no parent"
  grep -q "wl_surface@[0-9]*\.attach" "$XDG_RUNTIME_DIR/protocol.log" || fail "nothing drawn"

  # Each of Qt's reading threads comes back late from every wait: the one asked to read just
  # before the game ends is stopped before it has read. The game ends all the same.
  LD_PRELOAD=$late_wakes WAYLAND_DEBUG=1 "$game" 2> >(protocol_to "$XDG_RUNTIME_DIR/protocol.log") &
  pid=$!
  wait_keyboard 1
  press key Tab Return # Quitter
  wait_for 20 ended "$pid" || { kill "$pid"; fail "woken late, still running after Quitter: $(log)"; }
  status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "woken late, exit status $status: $(log)"
}

on_display() { on_wayland play "$@"; }
main() {
  # Keys do not repeat: a game whose threads are woken late reads a key's release late, and must
  # not take it for a key held.
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[keyboard]\nrepeat-rate=0\n' >"$XDG_CONFIG_HOME/weston.ini"
  on_xvfb on_display "$1" "$2" "$3"
  echo "wayland test passed"
}

run_script "$@"
