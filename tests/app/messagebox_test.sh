#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game's message stands in the middle of the screen, its frame included, in every start,
# under each X window manager: openbox, and KDE's KWin, which frames a window in steps. Each
# start opens the game, presses Abandon from the keyboard and measures the message once the
# window manager has framed it.
# Usage: messagebox_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

starts=5

# The message's window of process PID: a visible window not named Devinor.
message_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [[ $(xdotool getwindowname "$id") != Devinor ]] && { echo "$id"; return 0; }
  done
  return 1
}

# The window manager says what frame it drew around WINDOW.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }

# WINDOW is the one the window manager says is active, which its keys go to.
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# The outer rectangle of WINDOW as "X Y W H": its client area and the frame the window manager
# says it drew around it (_NET_FRAME_EXTENTS); fails while it has said none.
outer() {
  local x y w h extents left right top bottom
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $extents ]] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# WINDOW's outer rectangle is centred on the 1024 x 768 screen, to a pixel.
centred() {
  local x y w h
  read -r x y w h < <(outer "$1") || return 1
  (((2 * x + w - 1024) ** 2 <= 4 && (2 * y + h - 768) ** 2 <= 4))
}

play() {
  local manager=$1 game=$2 n pid window box
  case $manager in
    openbox) start_openbox ;;
    kwin)
      kwin_x11 >"$TMPDIR/kwin.log" 2>&1 &
      wait_for 20 xprop -root _NET_SUPPORTING_WM_CHECK || fail "KWin did not start: $(tail -n 5 "$TMPDIR/kwin.log")"
      ;;
  esac
  for ((n = 1; n <= starts; ++n)); do
    "$game" >/dev/null 2>&1 &
    pid=$!
    window=$(game_window "$pid") || fail "$manager, start $n: no window named Devinor"
    # Once the window manager has framed it (KWin, busy, may take seconds to), activated as a
    # pager asks, which KWin grants whatever its focus stealing prevention made of a window
    # that came while the test's keys went to another.
    wait_for 30 framed "$window" || fail "$manager, start $n: the game's window was never framed"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_for 10 active "$window" ||
      fail "$manager, start $n: the game's window was never activated (active: $(xdotool getactivewindow 2>&1))"
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # Abandon
    wait_for 10 message_window "$pid" || fail "$manager, start $n: no message on Abandon"
    box=$(message_window "$pid")
    wait_for 5 centred "$box" ||
      fail "$manager, start $n: the message stands at $(outer "$box" || echo "no frame"), not centred on 1024 x 768"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  echo "the message is centred in $starts starts under $manager"
}

main() {
  on_xvfb play openbox "$1"
  on_xvfb play kwin "$1"
  echo "messagebox test passed"
}

run_script "$@"
