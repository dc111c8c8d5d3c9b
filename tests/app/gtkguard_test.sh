#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# GTK's accessibility switch, which the game sets only while its application object is made
# (and not at all in a session with no bus), reaches no program the game's libraries start, on a
# virtual X server: in a session with no D-Bus bus, where libdbus launches one for the game,
# neither that bus daemon nor its launcher carry NO_AT_BRIDGE; one of the player's own reaches
# the daemon as the player set it.
# Usage: gtkguard_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# Every case is tried, whatever the ones before gave (problem, failed: desktop.sh).
# launched_daemon PID...: prints the first D-Bus daemon of this test's that is none of PID..., a
# bus a library launched since those were listed; returns 1 when there is none.
launched_daemon() {
  local daemon
  daemon=$(own_processes dbus-daemon | { grep -vxF -f <(printf '%s\n' "$@" | grep .) || true; } | head -n1)
  [[ -n $daemon ]] && echo "$daemon"
}

on_display() {
  local game=$1 game_pid ours environment pid

  # --- No session bus: libdbus launches one. Neither the launcher nor the daemon carry the switch.
  mapfile -t ours < <(own_processes dbus-daemon)
  env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME=gtk3 "$game" 2>/dev/null &
  game_pid=$!
  # The launcher ends once its daemon runs; the daemon stays for the display's lifetime.
  if ! wait_for 10 launched_daemon "${ours[@]}"; then
    problem "no bus was launched for the game (is dbus-x11 installed?)"
  else
    for pid in $(launched_daemon "${ours[@]}") $(own_processes dbus-launch); do
      environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ") || continue
      if grep -q '^NO_AT_BRIDGE=' <<<"$environment"; then
        problem "$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") carries NO_AT_BRIDGE"
      fi
    done
  fi
  quit_game "$game_pid" || problem "the game did not quit cleanly with a bus launched for it"

  ((failed == 0))
}

# A switch of the player's own, on a display of its own (libdbus finds a bus it launched for
# an earlier game through the display, and launches none): it reaches the daemon as set.
keeps_the_players_switch() {
  local game=$1 game_pid ours
  mapfile -t ours < <(own_processes dbus-daemon)
  env -u DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE=player QT_QPA_PLATFORMTHEME=gtk3 "$game" 2>/dev/null &
  game_pid=$!
  if ! wait_for 10 launched_daemon "${ours[@]}"; then
    problem "no bus was launched for the game with the player's NO_AT_BRIDGE"
  else
    environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$(launched_daemon "${ours[@]}")/environ") || true
    grep -qx 'NO_AT_BRIDGE=player' <<<"$environment" ||
      problem "the player's NO_AT_BRIDGE=player did not reach the launched bus: $(grep '^NO_AT_BRIDGE=' <<<"$environment" || echo none)"
  fi
  quit_game "$game_pid" || problem "the game did not quit cleanly with the player's NO_AT_BRIDGE"
  ((failed == 0))
}

main() {
  on_xvfb on_display "$1"
  on_xvfb keeps_the_players_switch "$1"
  echo "gtkguard_test: the switch reached no program the game's libraries started"
}

run_script "$@"
