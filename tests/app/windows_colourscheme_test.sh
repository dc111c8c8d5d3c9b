#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The Windows game follows the player's app mode (Windows' AppsUseLightTheme setting), under
# Wine told it is Windows 11, whose style Qt draws in either mode:
# - started in dark mode, the window is drawn dark, its record dark; in light mode, light;
# - the mode changed while it runs (the setting written, then the windows told, as Windows'
#   settings do: tests/support/standins/settingchange.cpp), the window follows.
# Read from the window's picture: its mean grey (its frame, drawn by Wine, a small part of it),
# and the record's background.
# Usage: windows_colourscheme_test.sh ZIP SETTINGCHANGE_EXE WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# The grey level (0 to 255) of the picture's pixel at X,Y, and its mean over the picture.
grey_at() { convert "$1" -colorspace Gray -format "%[fx:int(255*p{$2,$3})]" info:; }
mean_grey() { convert "$1" -colorspace Gray -format "%[fx:int(255*mean)]" info:; }

# set_mode LIGHT: the player's app mode, 1 light, 0 dark.
set_mode() {
  "${wine[@]}" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d "$1" /f >/dev/null || fail "the app mode could not be set"
}

# drawn dark|light: the window's picture is drawn so, its record too (a point within it at
# every resolution).
drawn() {
  local shot=$HOME/window.png mean record
  picture "$window" "$shot" || return 1
  mean=$(mean_grey "$shot") record=$(grey_at "$shot" 100 300)
  seen="mean $mean, record $record"
  if [[ $1 == dark ]]; then
    ((mean < 96 && record < 96))
  else
    ((mean > 160 && record > 160))
  fi
}

# keep NAME: with WINDOWS_TEST_SCREENSHOTS set, keeps the latest picture there, as
# windows-NAME.png, to be looked at.
keep() {
  [[ -z ${WINDOWS_TEST_SCREENSHOTS:-} ]] || cp "$HOME/window.png" "$WINDOWS_TEST_SCREENSHOTS/windows-$1.png"
}

# starts_drawn LIGHT dark|light: the game started in mode LIGHT is drawn so.
starts_drawn() {
  set_mode "$1"
  "${wine[@]}" "$exe" &
  game=$!
  wait_for 30 visible_game_window || fail "the game's window did not appear"
  window=$(visible_game_window)
  wait_for 10 drawn "$2" || fail "started in mode $1, the window is not drawn $2: $seen"
  keep "started-$2"
}

ends() {
  kill "$game"
  wait "$game" 2>/dev/null || true
}

on_display() {
  local zip=$1 settingchange=$2 exe game window seen=
  shift 2
  local wine=("$@")
  start_openbox
  exe=$(unpacked_game "$zip")
  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  # Windows 11, whose style Qt draws in either mode (Wine says Windows 10 unless told).
  "${wine[@]}" reg add 'HKCU\Software\Wine' /v Version /d win11 /f >/dev/null

  starts_drawn 0 dark
  ends
  starts_drawn 1 light
  set_mode 0
  "${wine[@]}" "$settingchange" || fail "the windows could not be told of the change"
  wait_for 10 drawn dark || fail "turned dark while it runs, the window is not drawn dark: $seen"
  keep turned-dark
  set_mode 1
  "${wine[@]}" "$settingchange" || fail "the windows could not be told of the change"
  wait_for 10 drawn light || fail "turned light while it runs, the window is not drawn light: $seen"
  keep turned-light
  ends
}

main() {
  on_xvfb on_display "$@"
  echo "windows_colourscheme_test: dark and light as the player's app mode asks, at start and after"
}

run_script "$@"
