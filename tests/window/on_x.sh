#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a test program on a virtual X server of its own, under the openbox window manager with
# --wm, else with no window manager at all. Usage: on_x.sh WITH_XVFB [--wm] PROGRAM [ARG...]
set -euo pipefail
with_xvfb=$1
shift
"$with_xvfb" bash -c '
  set -euo pipefail
  if [ "$1" = --wm ]; then
    shift
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "on_x: openbox did not start" >&2; exit 1; }
  fi
  exec "$@"
' on_x "$@"
