#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game as an X11 client of weston (as it runs without Qt's Wayland plugin), framed by
# weston's own X window manager, which draws a shadow around the frame in its frame window
# and, from some release on, reports that shadow as frame. What the player sees of the window,
# its frame included and the shadow left out, is the design's 476 x 480; where the window
# manager says nothing of its frame (weston 10), the client area is, the best a client told
# nothing of its frame can do. Read from the frame window's picture: the shadow is black.
# Usage: westonx_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# The frame window around WINDOW: its parent, which weston's window manager draws.
frame_of() { xwininfo -children -id "$1" | awk '/Parent window id:/ { print $4 }'; }

# The size of WINDOW's opaque picture, "W x H": its picture less the black around it.
seen_size() {
  local shot
  shot=$(mktemp --suffix=.png)
  picture "$1" "$shot" || return 1
  convert "$shot" -trim -format '%w x %h' info:
}

# "W x H" of WINDOW's client area.
client_size() { xwininfo -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w " x " h }'; }

# What the player sees is the design's size, or the client area where no frame is reported.
designed() {
  if xprop -id "$window" _NET_FRAME_EXTENTS | grep -q =; then
    [[ $(seen_size "$frame") == "476 x 480" ]]
  else
    [[ $(client_size "$window") == "476 x 480" ]]
  fi
}

play() {
  local game=$1 pid
  "$game" >/dev/null 2>&1 &
  pid=$!
  window=$(game_window "$pid") || fail "no window named Devinor"
  frame=$(frame_of "$window")
  [[ -n $frame ]] || fail "the game's window has no frame window"
  wait_for 10 designed ||
    fail "the window seen is $(seen_size "$frame") (client area $(client_size "$window"), frame reported:" \
      "$(xprop -id "$window" _NET_FRAME_EXTENTS)), not 476 x 480"
  echo "the window seen: $(seen_size "$frame"), its client area $(client_size "$window")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

main() {
  on_xvfb on_wayland --xwayland play "$1"
  echo "westonx test passed"
}

run_script "$@"
