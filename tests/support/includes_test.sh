#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# No two parts of the code include each other, however far round: a part is a header with its
# source file (tform.h and tform.cpp), and it may include only parts that never include it
# back. Checked over rules/, platform/ and window/.
# Usage: includes_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
for file in rules/* platform/* window/*; do
  [[ $file == *.h || $file == *.cpp ]] || continue
  part=${file%.*}
  part=${part%_*} # platform variants (screenreaders_atspi.cpp) belong to their header
  { grep -oE '^#include "[^"]+"' "$file" || true; } | sed -E 's/^#include "(.*)\.[a-z]+"$/\1/' |
    while read -r included; do
      [[ $included == "$part" ]] || echo "$part $included"
    done
done >"$pairs"
# tsort names the parts of each loop it finds.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null); then
  echo "includes_test: parts that include each other:" >&2
  grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /' >&2
  exit 1
fi
echo "includes_test: $(sort -u "$pairs" | wc -l) includes between parts, none of them back again"
