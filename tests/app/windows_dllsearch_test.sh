#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game takes Windows' UI Automation core from the system's folder alone: a DLL of that name
# put beside devinor.exe (in an unzipped download, say) never runs inside the game. The
# stand-in core (tests/support/standins/uiarecorder.cpp), which records each notification it
# is asked to raise, stands beside the game, native DLLs preferred wherever they are found; once
# a screen reader has looked at the window (tests/support/standins/uiapoke.cpp), a digit typed
# in a peg box, news for it, then goes through Wine's own core and nothing is recorded. With the stand-in in the system's folder instead, the same digit is
# recorded: the key reached the game, and its news went through the core found there.
# Usage: windows_dllsearch_test.sh ZIP RECORDER_DLL POKE_EXE WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# play WHERE: the game started, a digit typed in the first peg box, then Quitter; WHERE says
# where the stand-in stands, for the failures.
play() {
  local where=$1 game window status=0
  WINEDLLOVERRIDES=uiautomationcore=n,b "${wine[@]}" "$exe" &
  game=$!
  wait_for 30 visible_game_window || fail "$where: the game's window did not appear"
  window=$(visible_game_window)
  xdotool windowactivate --sync "$window"
  "${wine[@]}" "$poke" Devinor || fail "$where: the game's window did not answer a screen reader's first look"
  # Validation has the focus; Quitter, then the first peg box, come next.
  wine_keys Tab Tab 2 shift+Tab Return
  wait "$game" || status=$?
  ((status == 0)) || fail "$where: the game ended with status $status"
}

on_display() {
  local zip=$1 recorder=$2 poke=$3 exe beside system32 record
  shift 3
  local wine=("$@")
  start_openbox
  exe=$(unpacked_game "$zip")
  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  record=$HOME/.wine/drive_c/uia-record.txt
  beside=$(dirname "$exe")/UIAutomationCore.dll
  system32=$HOME/.wine/drive_c/windows/system32/uiautomationcore.dll

  cp "$recorder" "$beside"
  rm -f "$record"
  play "beside the game"
  [[ ! -e $record ]] || fail "the UIAutomationCore.dll beside the game ran inside it: $(cat "$record")"
  rm -f "$beside"

  # Wine's own core is a link to the prefix's template: the link goes, not the file.
  rm -f "$system32"
  cp "$recorder" "$system32"
  play "in the system's folder"
  grep -q "^notify" "$record" 2>/dev/null ||
    fail "with the stand-in in the system's folder, no news was recorded: $(cat "$record" 2>/dev/null)"
  echo "the core beside the game never ran; the system's raised the news"
}

main() {
  on_xvfb on_display "$@"
  echo "windows dllsearch test passed"
}

run_script "$@"
