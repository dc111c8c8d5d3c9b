#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs heldkeys_test.py on a virtual X server managed by openbox, whose Alt+F4 closes the game's
# window at once, inside the test's sandbox (its own D-Bus session, where the accessibility bus
# starts on demand). Usage: heldkeys_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

play() {
  start_openbox
  /usr/bin/python3 "$devinor_root/tests/app/heldkeys_test.py" "$1"
}

main() { on_xvfb play "$1"; }

run_script "$@"
