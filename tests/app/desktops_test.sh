#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game native on Wayland under a desktop's own compositor, GNOME's Mutter or KDE's KWin,
# nested in a virtual X server whose keyboard xdotool drives, at 1 and 2 device pixels per
# logical pixel. In several starts in a row the window reaches its designed size and keeps it:
# the size the game last drew its window at, read from the protocol log, is the design's outer
# size where the game draws its own frame (Mutter) and its client size where the compositor
# draws it (KWin). In the first start an attempt played by keys lands in the record (read over
# the accessibility bus), Abandon's message comes and goes by Enter; in the second the
# desktop's key maximises the window and that size stays; Quitter ends every start with
# status 0.
# Usage: desktops_test.sh GAME mutter|kwin QT-VERSION (the Qt the game is built with)
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

starts=3
# The compositor's device pixels per logical pixel, set by each part.
scale=1

protocol() { echo "$XDG_RUNTIME_DIR/protocol.log"; }
log() { grep -E "configure\(|set_window_geometry|set_title|wl_keyboard@[0-9]*\.(enter|leave)|get_toplevel|destroy" "$(protocol)" | tail -n 20; }
entered_at_least() { [[ -f $(protocol) ]] && (($(grep -c "wl_keyboard@[0-9]*\.enter(" "$(protocol)") >= $1)); }
wait_keyboard() { wait_for 20 entered_at_least "$1" || fail "$2: the keyboard never came to the game (entry $1): $(log)"; }

# A compositor nested in X on a loaded machine can fall seconds behind (under Mutter, a game
# was seen to quit cleanly on its Quitter just as the ten seconds it was given ran out), so the
# window's size, the record's line, the maximised window and the game's end are each waited for
# up to 30 s (the keyboard's coming, by wait_keyboard, up to 20); a passing run waits only as
# long as the effect takes.
patience=30

# press KEY...: presses the keys on the X display, and sees them reach the game (press_for, which
# presses again keys a loaded nested compositor never passed on). (The game is start's $pid.)
press() { press_for "$(protocol)" "$pid" key "$@" || fail "the keys $* never reached the game: $(log)"; }

# maximise: presses the desktop's key that maximises the window ($maximise) and sees the
# compositor answer it. A desktop that has not yet made the window its active one does nothing
# with the key, though the game is told of its modifiers (Mutter was seen to, under load, for
# the key pressed just as the keyboard came to the window, its configure of the window's
# activation coming after the key). So when the compositor has not asked the window for the
# screen's width (1024 logical pixels) within 15 s, the key is pressed again: three times at
# most. A key that took effect is never pressed twice: it would restore the window.
asked_to_maximise() { grep -q "xdg_toplevel@[0-9]*\.configure(1024, " "$(protocol)"; }
maximise() {
  local tries=1
  while :; do
    press "$maximise"
    wait_for 15 asked_to_maximise && return 0
    ((tries++ < 3)) || fail "$maximise never brought a configure of the screen's width: $(log)"
    echo "desktops test: the compositor did not maximise the window on $maximise; pressed again" >&2
  done
}

# The size the game last drew its main window at, as the player sees it, in logical pixels, as
# "W x H": the size of the last buffer attached to the window's surface, over the compositor's
# scale ($scale), less the invisible shadow around the window in it. The buffer, not the window
# geometry the game declares: Qt 6.4 leaves that out of a resize that comes while a frame it
# asked for is late (under load), though it draws the new size. The shadow is read from where
# the last declared geometry begins in the surface (x, y), as wide on the right and below.
main_size() {
  awk -v scale="$scale" '
    !toplevel && /xdg_toplevel@[0-9]+\.set_title\("Devinor"\)/ {
      match($0, /xdg_toplevel@[0-9]+/); toplevel = substr($0, RSTART, RLENGTH) }
    /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/ {
      match($0, /xdg_surface@[0-9]+/); xdg = substr($0, RSTART, RLENGTH)
      match($0, /wl_surface@[0-9]+\)/); surface_of[xdg] = substr($0, RSTART, RLENGTH - 1) }
    /get_toplevel\(new id xdg_toplevel@[0-9]+\)/ {
      match($0, /xdg_surface@[0-9]+/); xdg = substr($0, RSTART, RLENGTH)
      match($0, /new id xdg_toplevel@[0-9]+/); surface_of_toplevel[substr($0, RSTART + 7, RLENGTH - 7)] = surface_of[xdg]
      xdg_of_toplevel[substr($0, RSTART + 7, RLENGTH - 7)] = xdg }
    /-> xdg_surface@[0-9]+\.set_window_geometry\(/ {
      split($0, f, /[(,)]/); match($0, /xdg_surface@[0-9]+/)
      if (toplevel && substr($0, RSTART, RLENGTH) == xdg_of_toplevel[toplevel]) { shadow_x = f[2]; shadow_y = f[3] } }
    /create_buffer\(new id wl_buffer@[0-9]+, / {
      split($0, f, /[(,)]/); match($0, /wl_buffer@[0-9]+/)
      width[substr($0, RSTART, RLENGTH)] = f[4]; height[substr($0, RSTART, RLENGTH)] = f[5] }
    /-> wl_surface@[0-9]+\.attach\(wl_buffer@[0-9]+/ {
      match($0, /wl_surface@[0-9]+/); surface = substr($0, RSTART, RLENGTH)
      match($0, /wl_buffer@[0-9]+/)
      if (toplevel && surface == surface_of_toplevel[toplevel]) drawn = substr($0, RSTART, RLENGTH) }
    END {
      if (drawn == "") exit 1
      print (width[drawn] / scale - 2 * shadow_x) " x " (height[drawn] / scale - 2 * shadow_y) }' "$(protocol)"
}
has_size() { [[ $(main_size) == "$1" ]]; }
# The game's window spans the screen's width (1024 logical pixels, its frame included or not).
maximised() { [[ $(main_size) == 1024\ x* ]]; }

# The record holds the line given, read over the accessibility bus.
record_holds() {
  PYTHONPATH="$devinor_root/tests/support" /usr/bin/python3 - "$1" <<'PY'
import sys
from atspi_tree import Atspi, application, named, record_text
app = application("devinor")
record = app and named(app, Atspi.Role.TEXT, "Historique des propositions")
sys.exit(0 if record and sys.argv[1] in record_text(record) else 1)
PY
}

# start GAME N EXPECTED: the game's Nth start; a whole game in the first.
start() {
  local game=$1 n=$2 expected=$3 pid status=0
  WAYLAND_DEBUG=client "$game" 2> >(protocol_to "$(protocol)") &
  pid=$!
  wait_keyboard 1 "start $n"
  wait_for "$patience" has_size "$expected" ||
    fail "start $n: the window is $(main_size), not $expected: $(log)"
  if ((n == 1)); then
    press Return # Validation: attempt 1
    wait_for "$patience" record_holds "  1: 1  1  1  1  1  1" || fail "the attempt is not in the record"
    press Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # Abandon
    wait_keyboard 2 "the message"
    press Return # OK
    wait_keyboard 3 "back from the message"
    press Tab Tab Tab Return # Historique, Validation, Quitter
  else
    if ((n == 2)); then
      # The desktop's own key maximises the window: that size wins over the fit.
      maximise
      wait_for "$patience" maximised || fail "start $n: not maximised by $maximise: $(log)"
      expected=$(main_size)
    fi
    press Tab Return # Quitter
  fi
  wait_for "$patience" ended "$pid" || { kill "$pid"; fail "start $n: still running after Quitter: $(log)"; }
  wait "$pid" || status=$?
  ((status == 0)) || fail "start $n: exit status $status: $(log)
$(grep -v '^\[' "$(protocol)" | tail -n 60)"
  has_size "$expected" || fail "start $n: the window ended at $(main_size), not $expected: $(log)"
}

play() {
  local game=$1 expected=$2 n
  scale=$3
  "$devinor_root/tests/support/with_accessibility.sh" true
  for ((n = 1; n <= starts; ++n)); do
    start "$game" "$n" "$expected"
  done
}

# The window's designed outer size is 476 x 480 design pixels: at a scale of 2 a design pixel
# is 1.6 device pixels (192 pixels per inch over 120), 0.8 logical pixels, so 381 x 384. Where
# the game draws its frame (Mutter), that is its outer size, but for the frame Qt draws at 2,
# thicker than the design's: the window grows by the difference to hold its controls whole
# (Adwaita's title bar, which Qt draws on GNOME from Qt 6.8 on, more than Qt's plain one).
# Where the compositor draws the frame (KWin), the client area is the design's size: the best
# a client told nothing of its frame can do.
main() {
  local game=$1 compositor=$2 qt=$3 grown
  # The key that maximises a window, as each desktop sets it; read by the parts.
  local maximise
  case $compositor in
    # As a GNOME session sets it: Qt then draws the frame GNOME gets (Adwaita's, from Qt 6.8 on).
    mutter)
      grown="381 x 386" maximise=alt+F10
      [[ $(printf '%s\n' 6.8 "$qt" | sort -V | head -n1) == 6.8 ]] && grown="381 x 393"
      export XDG_CURRENT_DESKTOP=GNOME
      ;;
    kwin) grown="381 x 384" maximise=super+Prior ;;
    *) fail "no compositor named $compositor" ;;
  esac
  export maximise
  on_xvfb on_wayland --compositor "$compositor" play "$game" "476 x 480" 1
  on_xvfb -s 2048x1536 on_wayland --compositor "$compositor" --scale 2 play "$game" "$grown" 2
  echo "desktops test passed on $compositor"
}

run_script "$@"
