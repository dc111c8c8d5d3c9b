# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# What the program tests share, sourced by them.

# quit_game PID: waits up to 20 s for the window of the game started as PID (a child of this
# shell) on the current X display, gives it the keyboard, presses "Quitter" (Tab from
# Validation, then Enter) and waits for the game to end. Returns 1 when there was no window or
# the game ended with another status than 0, and says which in quit_failure.
quit_game() {
  local pid=$1 window status=0
  quit_failure=
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Devinor$' | head -n1) ||
    true
  if [[ -z $window ]]; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    quit_failure="no window"
    return 1
  fi
  xdotool windowfocus --sync "$window"
  for _ in $(seq 100); do
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] && break
    sleep 0.05
  done
  xdotool key Tab Return
  wait "$pid" || status=$?
  if ((status != 0)); then
    quit_failure="status $status"
    return 1
  fi
}
