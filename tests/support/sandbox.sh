#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs one test cut off from the desktop session it was started in, and leaves nothing behind.
# Usage: sandbox.sh COMMAND [ARG...]
#
# - A folder of its own in the temporary folder holds the test's home, its XDG folders, its
#   runtime folder and its temporary files; it is removed when the test ends.
# - No variable of the surrounding session reaches the test: its display, Wayland socket,
#   session and accessibility buses, X authority, speech server, input method, desktop name,
#   Qt, GTK and Wine settings (the Wine prefix included) and language are removed. The test gets
#   a D-Bus session bus of its own (dbus-run-session), the C language (C.UTF-8), and settings
#   kept in memory, not in dconf.
#   Qt's platform is whatever the test's own environment names (CTest sets it per test).
# - Every process the test started, daemons that left their parent included, is ended when it
#   ends, however it ends (success, failure, a signal): each carries a mark in its environment,
#   which the sandbox looks for in /proc. Processes without the mark, the user's own screen
#   reader or desktop among them, are never touched. A sandbox killed outright (SIGKILL, as
#   CTest ends a test past its time) is cleaned up by the next one to start.
set -uo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/desktop.sh"

# The processes whose environment holds the mark given, this script aside. Called while this
# sandbox's own mark is not exported, so that the commands it runs do not carry it; this
# script's own environment never did. Each thread's view of it is read too: a process whose
# first thread has ended while others go on (Wine's winedevice.exe, whose libusb thread outlives
# it) shows no environment of its own, yet holds what it inherited, the test's output among it.
marked() {
  grep -lzxF "$1" /proc/[0-9]*/environ /proc/[0-9]*/task/[0-9]*/environ 2>/dev/null |
    cut -d/ -f3 | sort -u | grep -vx "$$" || true
}

# Who a sandbox is: its pid, with what tells its PID namespace and its machine (the kernel's
# boot id) apart. A pid means something only in the namespace and on the machine it was read in.
whoami_here() {
  printf '%s %s %s\n' "$1" "$(readlink /proc/self/ns/pid 2>/dev/null)" \
    "$(cat /proc/sys/kernel/random/boot_id 2>/dev/null)"
}
here=$(whoami_here "")

# A sandbox killed outright (CTest ends a test past its time limit with SIGKILL) could not
# clean up: whatever such a sandbox left, the next one ends and removes. Only a sandbox of this
# namespace on this machine is judged: one whose record names another (a container sharing the
# temporary folder, another machine sharing it) or that has not written its record yet is left
# alone, alive or not.
for stale in "${TMPDIR:-/tmp}"/devinor-test.*; do
  [ -O "$stale" ] && [ -f "$stale/sandbox.pid" ] || continue
  owner='' namespace='' boot=''
  read -r owner namespace boot 2>/dev/null <"$stale/sandbox.pid" || true
  [ -n "$owner" ] && [ " $namespace $boot" = "$here" ] || continue
  if tr '\0' ' ' 2>/dev/null <"/proc/$owner/cmdline" | grep -q "sandbox.sh"; then
    continue # still running: another test, or another suite
  fi
  left=$(marked "DEVINOR_TEST_SANDBOX=$stale")
  # shellcheck disable=SC2086
  [ -z "$left" ] || kill -KILL $left 2>/dev/null
  rm -rf "$stale"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/devinor-test.XXXXXXXX") || exit 1
chmod 700 "$work"
# Written whole in one step: a sibling never reads a half-written record.
whoami_here "$$" >"$work/sandbox.pid.new" && mv "$work/sandbox.pid.new" "$work/sandbox.pid"
mkdir -p "$work"/{home,config,cache,data,state,runtime,tmp}
chmod 700 "$work/runtime"
mark="DEVINOR_TEST_SANDBOX=$work"


# True once no process of this sandbox is left; else sends those left the signal given (again:
# one may have started another meanwhile) and returns 1. A process whose first thread has
# ended cannot end cleanly any more: it is killed at once.
none_left_after() {
  local pids pid
  pids=$(marked "$mark")
  [ -n "$pids" ] || return 0
  for pid in $pids; do
    if grep -qE '^[0-9]+ \(.*\) Z' "/proc/$pid/stat" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null
    else
      kill -"$1" "$pid" 2>/dev/null
    fi
  done
  return 1
}
cleanup() {
  trap - EXIT INT TERM HUP
  unset DEVINOR_TEST_SANDBOX
  wait_for 2 none_left_after TERM || wait_for 1 none_left_after KILL
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# What a desktop session exports, and what would carry its settings into the test.
while IFS= read -r name; do
  case $name in
    DISPLAY | WAYLAND_DISPLAY | WAYLAND_SOCKET | XAUTHORITY | SESSION_MANAGER | \
      DBUS_SESSION_BUS_ADDRESS | DBUS_SYSTEM_BUS_ADDRESS | AT_SPI_BUS_ADDRESS | \
      XDG_* | DESKTOP_SESSION | GNOME_* | KDE_* | MATE_* | \
      GTK_* | GDK_* | GSETTINGS_* | GIO_* | NO_AT_BRIDGE | ACCESSIBILITY_ENABLED | \
      QT_ACCESSIBILITY | QT_LINUX_ACCESSIBILITY_ALWAYS_ON | QT_STYLE_OVERRIDE | QT_SCALE_FACTOR | \
      QT_SCREEN_SCALE_FACTORS | QT_AUTO_SCREEN_SCALE_FACTOR | QT_ENABLE_HIGHDPI_SCALING | \
      QT_FONT_DPI | QT_IM_MODULE | QT_WAYLAND_* | QT_XCB_* | QT_PLUGIN_PATH | \
      XMODIFIERS | SPEECHD_* | LANG | LANGUAGE | LC_* | WINE*)
      unset "$name" ;;
  esac
done < <(compgen -e)

export HOME=$work/home TMPDIR=$work/tmp
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
export XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
export LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory
# A speech client finds no server unless the test starts its own, and starts none by itself.
export SPEECHD_ADDRESS=unix_socket:$work/runtime/no-speech-server SPEECHD_CMD=/bin/false
export DEVINOR_TEST_SANDBOX=$work

dbus-run-session -- "$@" &
test=$!
wait "$test"
status=$?
exit "$status"
