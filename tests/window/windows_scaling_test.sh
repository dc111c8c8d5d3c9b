#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine at a display scaling of DPI (Wine's LogPixels, as
# Windows' display settings set it), on Wine's X11 driver under openbox, on a virtual X server
# large enough for the window grown at DPI.
# Usage: windows_scaling_test.sh DPI PROGRAM.exe WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

on_display() {
  local dpi=$1 program=$2
  shift 2
  local wine=("$@")
  start_openbox
  set_log_pixels "$dpi" "${wine[@]}" || fail "Wine's LogPixels could not be set"
  "${wine[@]}" "$program"
}

main() { on_xvfb -s 1920x1200 on_display "$@"; }

run_script "$@"
