#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The sandbox cleans up after a sandbox of its own namespace that was killed outright, and never
# touches one it cannot judge: one recorded in another PID namespace or on another machine
# (a container or a host sharing the temporary folder), or one whose record is not written yet.
# It says nothing while doing so.
# Usage: sandbox_test.sh SANDBOX
set -euo pipefail
sandbox=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp
fail() {
  echo "sandbox_test: $*" >&2
  exit 1
}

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
echo "sandbox_test: the killed sandbox removed, the four it cannot judge kept, nothing said"
