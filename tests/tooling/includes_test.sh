#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The code's layers hold, checked over rules/, platform/, controls/, window/ and app/:
# - each includes only what its layer may: rules/ only rules/ (the game needs no toolkit),
#   platform/ only platform/ (a workaround of Qt knows nothing of the game's widgets),
#   controls/ only platform/ and controls/ (the toolkit's stand-ins know no game), window/
#   rules/, controls/ and itself (the window knows nothing of the program around it), app/ any
#   of the five;
# - no two parts include each other, however far round: a part is a header with its source
#   file (tform.h and tform.cpp), and it may include only parts that never include it back.
# Usage: includes_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
status=0
for file in rules/* platform/* controls/* window/* app/*; do
  [[ $file == *.h || $file == *.cpp ]] || continue
  layer=${file%%/*}
  case $layer in
    rules) allowed="rules" ;;
    platform) allowed="platform" ;;
    controls) allowed="platform controls" ;;
    window) allowed="rules controls window" ;;
    app) allowed="rules platform controls window app" ;;
  esac
  part=${file%.*}
  part=${part%_*} # a system's variant (screenreaders_atspi.cpp) belongs to its header
  while read -r included; do
    [[ " $allowed " == *" ${included%%/*} "* ]] || {
      echo "includes_test: $file includes $included: $layer/ may include only ${allowed// //, }/" >&2
      status=1
    }
    included=${included%.*}
    [[ $included == "$part" ]] || echo "$part $included" >>"$pairs"
  done < <({ grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" || true; } | sed -E 's/.*"(.*)"$/\1/')
done
# tsort names the parts of each loop it finds.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null); then
  echo "includes_test: parts that include each other:" >&2
  grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /' >&2
  status=1
fi
((status == 0)) || exit 1
echo "includes_test: $(sort -u "$pairs" | wc -l) includes between parts, each within its layer, none of them back again"
