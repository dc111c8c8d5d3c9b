#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a test program on a virtual X server of its own, under the openbox window manager with
# --wm, else with no window manager at all. --wm=maximized or --wm=iconic gives openbox a rule
# that opens every normal window maximised or minimised, as a player may set for the game.
# Usage: on_x.sh [--wm[=RULE]] PROGRAM [ARG...]
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

on_display() {
  case $1 in
    --wm | --wm=*)
      local rule=${1#--wm}
      shift
      start_openbox "${rule#=}"
      ;;
  esac
  "$@"
}

main() { on_xvfb on_display "$@"; }

run_script "$@"
