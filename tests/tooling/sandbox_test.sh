#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The sandbox cleans up after a sandbox of its own namespace that was killed outright, and never
# touches one it cannot judge: one recorded in another PID namespace or on another machine
# (a container or a host sharing the temporary folder), or one whose record is not written yet.
# It says nothing while doing so. And what a test leaves running, in a session of its own, deaf
# to SIGTERM, or with its first thread ended, ends with the test.
# Usage: sandbox_test.sh SANDBOX
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# A test that leaves three processes behind, each in a session of its own: one ignoring
# SIGTERM, and one whose first thread has ended while another goes on (as Wine's winedevice.exe
# can be left); their pids go to the file given.
leave_processes() {
  setsid sleep 300 &
  echo $! >"$1"
  (
    trap '' TERM
    exec setsid sleep 300
  ) &
  echo $! >>"$1"
  setsid /usr/bin/python3 -c 'import ctypes, threading, time
threading.Thread(target=time.sleep, args=(300,)).start()
ctypes.CDLL(None).pthread_exit(None)' &
  echo $! >>"$1"
  leader_ended() { grep -qE '^[0-9]+ \(.*\) Z' "/proc/$1/stat"; }
  wait_for 10 leader_ended $! || fail "the process did not come to outlive its first thread"
}

# Still there, one of its threads at least, and not just waiting to be reaped.
running() { [[ -e /proc/$1 ]] && grep -qvE '^[0-9]+ \(.*\) Z' "/proc/$1"/task/*/stat 2>/dev/null; }

main() {
  sandbox=$1
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  export TMPDIR=$tmp

  # A pid that no process has now.
  true &
  gone=$!
  wait "$gone"
  namespace=$(readlink /proc/self/ns/pid)
  boot=$(cat /proc/sys/kernel/random/boot_id)

  leave() { # NAME RECORD: a sandbox's folder as it would be left, with the record given
    mkdir -p "$tmp/devinor-test.$1/home"
    printf '%s' "$2" >"$tmp/devinor-test.$1/sandbox.pid"
  }
  leave killed "$gone $namespace $boot"$'\n'
  leave container "3 pid:[1] $boot"$'\n'
  leave othermachine "$gone $namespace 00000000-0000-0000-0000-000000000000"$'\n'
  leave unwritten ""
  leave olderform "$gone"$'\n'

  said=$("$sandbox" true 2>&1) || fail "the sandbox failed: $said"
  [[ ! -e $tmp/devinor-test.killed ]] || fail "a killed sandbox of this namespace was left"
  for kept in container othermachine unwritten olderform; do
    [[ -d $tmp/devinor-test.$kept/home ]] || fail "the sandbox recorded as '$kept' was removed"
  done
  # (The session bus's own notices, such as a root's refused descriptor limit, are not the
  # sandbox's words.)
  said=$(grep -v '^dbus-daemon\[' <<<"$said" || true)
  [[ -z $said ]] || fail "the sandbox said: $said"

  "$sandbox" "$0" --part leave_processes "$tmp/left" || fail "the test leaving processes failed"
  while read -r pid; do
    ! running "$pid" || fail "process $pid, left by the test, still runs: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  done <"$tmp/left"
  echo "sandbox_test: the killed sandbox removed, the four it cannot judge kept, nothing said;" \
    "what the test left ended"
}

run_script "$@"
