#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a test program on a virtual X server of its own, under the openbox window manager with
# --wm, else with no window manager at all. --wm=maximized or --wm=iconic gives openbox a rule
# that opens every normal window maximised or minimised, as a player may set for the game.
# --dpi=N sets the desktop's resolution as desktops do (Xft.dpi: N) on a screen large enough
# for the window grown at N; --scale=F asks Qt to scale by F (QT_SCALE_FACTOR), as a user may.
# --weston=N runs PROGRAM on Wayland instead, as a client of weston nested in the X server,
# its output at N device pixels per logical pixel.
# Usage: on_x.sh [--dpi=N] [--scale=F] [--weston=N | --wm[=RULE]] PROGRAM [ARG...]
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/desktop.sh"

on_display() {
  if [[ -n ${ON_X_DPI:-} ]]; then
    xrdb -merge <<<"Xft.dpi: $ON_X_DPI" || fail "xrdb could not set Xft.dpi"
  fi
  [[ -z ${ON_X_SCALE:-} ]] || export QT_SCALE_FACTOR=$ON_X_SCALE
  unset ON_X_DPI ON_X_SCALE
  case $1 in
    --weston=*)
      local scale=${1#--weston=}
      shift
      on_wayland --scale "$scale" "$@"
      return
      ;;
    --wm | --wm=*)
      local rule=${1#--wm}
      shift
      start_openbox "${rule#=}"
      ;;
  esac
  "$@"
}

main() {
  local screen=()
  while (($#)); do
    case $1 in
      --dpi=*) export ON_X_DPI=${1#--dpi=} && screen=(-s 1920x1200) ;;
      --scale=*) export ON_X_SCALE=${1#--scale=} && screen=(-s 1920x1200) ;;
      --weston=*) screen=(-s "$((1024 * ${1#--weston=}))x$((768 * ${1#--weston=}))") && break ;;
      *) break ;;
    esac
    shift
  done
  on_xvfb "${screen[@]}" on_display "$@"
}

run_script "$@"
