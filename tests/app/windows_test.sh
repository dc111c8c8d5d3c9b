#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The Windows game as the zip gives it, under Wine on a virtual X server with openbox, with no
# DLL but those beside it:
# - it opens at 276,117 with its outer size, 476 x 480, frame included; one attempt typed by
#   real keys gives its line in the record, read back through the clipboard; Quitter ends it
#   with status 0;
# - started as `start /max` asks, it opens maximised; as `start /min` asks, or as a shortcut
#   set to "Run: Minimised" starts it (the show value 7, SW_SHOWMINNOACTIVE, which `start /min`
#   never sends: SHORTCUTSTART sends it), minimised, and it can be restored, with its outer size;
# - under Windows' display scaling of 120 dpi (Wine's LogPixels), the window is its design,
#   476 x 480 at 276,117; at 144 dpi, the design grown by 1.2, 571 x 576, at the same place.
# Wine draws the Windows frame itself (its X11 driver's Decorated=N), so that the X window is
# the Windows window, frame included, whatever openbox would have drawn. Qt takes the frame's
# side and bottom borders, 4 pixels, for the invisible resize borders of Windows 10 and later,
# outside the outer size; Wine draws them, so the X window stands 4 pixels further left and is
# 8 pixels wider and 4 taller than the outer size: 484 x 484 at 272,117.
# Usage: windows_test.sh ZIP SHORTCUTSTART WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"
# The window at its place with its outer size, as the X server has it under Wine (see above).
placed="272 117 484 484"

# The game's window once it is mapped, visible or not (minimised): prints its id.
mapped_window() {
  local id
  id=$(xdotool search --name '^Devinor$' 2>/dev/null | head -n1) && [[ -n $id ]] && echo "$id"
}
# X, Y, WIDTH and HEIGHT of the window, as the X server has it.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
has_geometry() { [[ $(geometry "$1") == "$2" ]]; }
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
is_iconic() { xprop -id "$1" WM_STATE | grep -q "Iconic"; }
is_normal() { ! is_iconic "$1" && ! has_state "$1" _NET_WM_STATE_MAXIMIZED_HORZ; }
copied_line() {
  xdotool key --clearmodifiers ctrl+c
  wait_for 1 record_line
}
record_line() { xclip -o -selection clipboard 2>/dev/null | grep -qE '^  1: 1  2  3  4  5  6  +[0-6] noir\(s\) et [0-6] blanc\(s\)'; }

on_display() {
  local zip=$1 shortcut_start=$2 exe game window starter status dpi width height show
  shift 2
  local wine=("$@")
  start_openbox

  exe=$(unpacked_game "$zip")

  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null

  # --- Opens at its place, plays an attempt by keys, ends with status 0 on Quitter.
  "${wine[@]}" "$exe" &
  game=$!
  wait_for 30 visible_game_window || fail "the game's window did not appear"
  window=$(visible_game_window)
  wait_for 10 has_geometry "$window" "$placed" ||
    fail "the window is not at its place with its outer size, $placed (it is $(geometry "$window"))"
  xdotool windowactivate --sync "$window"
  # Validation has the focus: two tabs reach Pion1, each next one selects its box's text.
  wine_keys Tab Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 Tab 6
  wine_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
  # From Validation, ten tabs reach the record; its text is copied until the copy holds it (a
  # copy shows nowhere on screen, and taking it again changes nothing).
  wine_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab ctrl+a
  wait_for 10 copied_line ||
    fail "the record holds no line for 1 2 3 4 5 6: '$(xclip -o -selection clipboard 2>/dev/null)'"
  # Tab leaves the record for Validation, the next one reaches Quitter.
  wine_keys Tab Tab space
  status=0
  wait "$game" || status=$?
  [[ $status == 0 ]] || fail "Quitter ended the game with status $status"

  # --- start /max and start /min, as a shortcut's "Run" setting or the command line asks.
  "${wine[@]}" start /wait /max /unix "$exe" &
  game=$!
  wait_for 30 visible_game_window || fail "the game's window did not appear under start /max"
  window=$(visible_game_window)
  wait_for 10 has_state "$window" _NET_WM_STATE_MAXIMIZED_HORZ || fail "start /max did not open the window maximised"
  xdotool windowactivate --sync "$window"
  wine_keys alt+F4
  wait "$game" || fail "the game started maximised did not end with status 0 on Alt+F4"

  has_outer_size() { [[ $(geometry "$window" | cut -d' ' -f3-) == "${placed#* * }" ]]; }
  for show in "start /min" "a shortcut set to Run: Minimised"; do
    if [[ $show == start* ]]; then
      "${wine[@]}" start /wait /min /unix "$exe" &
    else
      "${wine[@]}" "$shortcut_start" 7 "$("${wine[@]}" winepath -w "$exe" 2>/dev/null)" &
    fi
    starter=$!
    wait_for 30 mapped_window || fail "the game's window did not appear under $show"
    window=$(mapped_window)
    wait_for 10 is_iconic "$window" || fail "$show did not open the window minimised"

    xdotool windowactivate --sync "$window"
    # Restored: under Wine with openbox, the window manager places it anew (centred, as any
    # bare Win32 window started minimised), and it keeps its outer size (see docs/windows.md); on
    # Windows it takes its place and outer size again.
    wait_for 10 is_normal "$window" || fail "the window started by $show could not be restored"
    wait_for 10 has_outer_size || fail "restored, the window is not ${placed#* * } (it is $(geometry "$window"))"
    # Wine 10 restores the window without the X keyboard (Wine 8 gave it): it is given, as a
    # click on it would.
    give_keyboard "$window" || fail "the window started by $show, restored, could not take the keyboard"
    wine_keys alt+F4
    wait "$starter" || fail "the game started by $show did not end with status 0 on Alt+F4"
  done

  # --- Windows' display scaling: the design at 120 dpi, grown by dpi / 120 above.
  for dpi in 120 144; do
    set_log_pixels "$dpi" "${wine[@]}" || fail "Wine's LogPixels could not be set"
    "${wine[@]}" "$exe" &
    game=$!
    wait_for 30 visible_game_window || fail "the game's window did not appear at $dpi dpi"
    window=$(visible_game_window)
    # The outer size grown, at its place, and Wine's drawn borders (see above), a few pixels,
    # beside it.
    width=$(((476 * dpi + 60) / 120)) height=$(((480 * dpi + 60) / 120))
    scaled() {
      local x y w h
      read -r x y w h < <(geometry "$window")
      ((x >= 268 && x <= 276 && y == 117 && w >= width && w <= width + 12 && h >= height && h <= height + 8))
    }
    wait_for 10 scaled ||
      fail "at $dpi dpi the window is not ${width} x ${height} at 276,117 (it is $(geometry "$window"))"
    if [[ -n ${WINDOWS_TEST_SCREENSHOTS:-} ]]; then
      import -window "$window" "$WINDOWS_TEST_SCREENSHOTS/windows-$dpi.png"
    fi
    xdotool windowactivate --sync "$window"
    wine_keys alt+F4
    wait "$game" || fail "the game at $dpi dpi did not end with status 0"
  done
}

main() {
  on_xvfb -s 1280x1024 on_display "$@"
  echo "windows_test: played, quit, maximised, minimised by start /min and a shortcut and restored, scaled at 120 and 144 dpi"
}

run_script "$@"
