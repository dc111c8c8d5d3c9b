#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game started with its standard streams in a poor state, on a virtual X server, with Qt
# warning at start-up (no runtime folder): with standard error closed, and with standard error a
# pipe whose reader has gone. Either way its window opens and "Quitter" ends it with status 0:
# no warning is written into the display's connection, and none ends the game.
# Usage: streams_test.sh GAME WITH_XVFB
set -euo pipefail
# shellcheck source=tests/support/game.sh
source "$(dirname "$0")/../support/game.sh"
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

env -u XDG_RUNTIME_DIR "$game" 2>&- &
quit_game $! || fail "$quit_failure with standard error closed"

# A pipe whose reader has ended: every write to it fails.
exec 3> >(exit 0)
reader=$!
wait "$reader" || true
env -u XDG_RUNTIME_DIR "$game" 2>&3 &
quit_game $! || fail "$quit_failure with standard error a pipe with no reader"
exec 3>&-
echo "streams_test: the game opened and quit with status 0 either way"
