#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game started with its standard streams in a poor state, on a virtual X server, with Qt
# warning at start-up (no runtime folder): with standard error closed, and with standard error a
# pipe whose reader has gone. Either way its window opens and "Quitter" ends it with status 0:
# no warning is written into the display's connection, and none ends the game. Likewise under a
# file-size limit of 0, with GTK's theme saying something at start (a module it cannot find);
# and with standard error on a file past the limit and Qt giving up, the game ends with its own
# status, 1, never killed by the limit.
# Usage: streams_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

on_display() {
  local game=$1 reader
  env -u XDG_RUNTIME_DIR "$game" 2>&- &
  quit_game $! || fail "the game did not quit cleanly with standard error closed"

  # A pipe whose reader has ended: every write to it fails.
  exec 3> >(exit 0)
  reader=$!
  wait "$reader" || true
  env -u XDG_RUNTIME_DIR "$game" 2>&3 &
  quit_game $! || fail "the game did not quit cleanly with standard error a pipe with no reader"
  exec 3>&-

  # No file may grow: nothing of the start needs one.
  QT_QPA_PLATFORMTHEME=gtk3 GTK_MODULES=devinor-no-such-module prlimit --fsize=0 -- "$game" 2>/dev/null &
  quit_game $! || fail "the game did not quit cleanly with a file-size limit of 0"

  # Standard error on a file already past the limit, with Qt's words and the hint to write: the
  # writes fail, and the game ends as a failed start ends.
  local big status=0
  big=$(mktemp)
  head -c 4096 /dev/zero >"$big"
  env -u DISPLAY -u WAYLAND_DISPLAY prlimit --fsize=1024 -- "$game" 2>>"$big" || status=$?
  rm -f "$big"
  ((status == 1)) || fail "status $status with standard error on a file past the size limit"
}

main() {
  on_xvfb on_display "$1"
  echo "streams_test: the game opened and quit with status 0 each way, and a failed start ended with 1"
}

run_script "$@"
