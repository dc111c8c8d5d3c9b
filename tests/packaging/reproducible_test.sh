#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# make package gives the same bytes from two copies of the sources at different paths, with
# different file times, time zones and umasks. Usage: reproducible_test.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The sources as they stand, build folders and the repository aside.
copy() {
  mkdir -p "$1"
  tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$1" -xf -
}
first=$work/a/devinor
second=$work/elsewhere/much/deeper/devinor-copy
copy "$first"
copy "$second"
find "$second" -exec touch -h -d '2031-07-14 09:30:00' {} +

build() {
  local dir=$1 zone=$2 mask=$3
  (umask "$mask" && cd "$dir" && TZ=$zone make -s package >"$dir.log" 2>&1) || {
    tail -n 30 "$dir.log" >&2
    fail "make package failed in $dir"
  }
  ls "$dir"/build/devinor_*.deb
}
a=$(build "$first" UTC 022)
b=$(build "$second" Pacific/Kiritimati 002)
if ! cmp -s "$a" "$b"; then
  for deb in "$a" "$b"; do
    mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
    (cd "$deb.x" && find . -type f -exec sha256sum {} + | sort -k 2) >"$deb.sums"
    dpkg-deb -c "$deb" >"$deb.list"
  done
  diff "$a.sums" "$b.sums" >&2 || true
  diff "$a.list" "$b.list" >&2 || true
  fail "two builds of the package differ"
fi
echo "reproducible test passed: $(sha256sum <"$a")"
