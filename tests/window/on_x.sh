#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a test program on a virtual X server of its own, under the openbox window manager with
# --wm, else with no window manager at all. --wm=maximized or --wm=iconic gives openbox a rule
# that opens every normal window maximised or minimised, as a player may set for the game.
# Usage: on_x.sh WITH_XVFB [--wm[=RULE]] PROGRAM [ARG...]
set -euo pipefail
with_xvfb=$1
shift
"$with_xvfb" bash -c '
  set -euo pipefail
  case $1 in
    --wm | --wm=*)
      rule=${1#--wm}
      rule=${rule#=}
      shift
      config=()
      if [ -n "$rule" ]; then
        rc=$(mktemp --suffix=.xml)
        trap "rm -f $rc" EXIT
        printf "%s\n" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" \
          "<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><applications>" \
          "<application name=\"*\" type=\"normal\"><$rule>yes</$rule></application>" \
          "</applications></openbox_config>" >"$rc"
        config=(--config-file "$rc")
      fi
      openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
      for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
      done
      xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "on_x: openbox did not start" >&2; exit 1; }
      ;;
  esac
  "$@"
' on_x "$@"
