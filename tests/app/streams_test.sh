#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game started with its standard streams in a poor state, on a virtual X server, with Qt
# warning at start-up (no runtime folder): with standard error closed, and with standard error a
# pipe whose reader has gone. Either way its window opens and "Quitter" ends it with status 0:
# no warning is written into the display's connection, and none ends the game.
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
}

main() {
  on_xvfb on_display "$1"
  echo "streams_test: the game opened and quit with status 0 either way"
}

run_script "$@"
