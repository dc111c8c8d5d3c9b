#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game started with its standard streams in a poor state, on a virtual X server, with Qt
# warning at start-up (no runtime folder): with standard error closed, and with standard error a
# pipe whose reader has gone. Either way its window opens and "Quitter" ends it with status 0:
# no warning is written into the display's connection, and none ends the game.
# Usage: streams_test.sh GAME WITH_XVFB
set -euo pipefail
game=$1
with_xvfb=$2

if [[ ${STREAMS_TEST_ON_X:-} != 1 ]]; then
  export STREAMS_TEST_ON_X=1
  exec "$with_xvfb" "$0" "$game" "$with_xvfb"
fi

fail() {
  echo "streams_test: $*" >&2
  exit 1
}

# Waits for the game's window, presses Quitter from the keyboard, and gives its exit status.
play_and_quit() {
  local pid=$1 what=$2 window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Devinor$' | head -n1) ||
    true
  if [[ -z $window ]]; then
    kill -KILL "$pid" 2>/dev/null || true
    fail "no window with $what"
  fi
  xdotool windowfocus --sync "$window"
  for _ in $(seq 100); do
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] && break
    sleep 0.05
  done
  xdotool key Tab Return
  local status=0
  wait "$pid" || status=$?
  [[ $status == 0 ]] || fail "status $status with $what"
}

env -u XDG_RUNTIME_DIR "$game" 2>&- &
play_and_quit $! "standard error closed"

# A pipe whose reader has ended: every write to it fails.
exec 3> >(exit 0)
reader=$!
wait "$reader" || true
env -u XDG_RUNTIME_DIR "$game" 2>&3 &
play_and_quit $! "standard error a pipe with no reader"
exec 3>&-
echo "streams_test: the game opened and quit with status 0 either way"
