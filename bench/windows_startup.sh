#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Start-up of the Windows game against the bare window, both under Wine on this X display,
# interleaved: from the start of the program to its window mapped on screen, medians and the
# median ratio of paired runs. The Wine server stays up between runs, as on a desktop where
# Wine already runs, so that neither pays for starting it.
# Usage: windows_startup.sh RUNS GAME.exe BARE.exe WINE...
set -euo pipefail
runs=$1 game=$2 bare=$3
shift 3
wine=("$@")

# Milliseconds from the start to the window shown; the program is then closed.
one() {
  local start window tries=0
  start=$(date +%s%N)
  "${wine[@]}" "$1" &
  local pid=$!
  until window=$(xdotool search --onlyvisible --name '^Devinor$' 2>/dev/null | head -n1) && [[ -n $window ]]; do
    ((++tries < 5000)) || { echo "windows_startup: no window from $1 in 10 s" >&2; exit 1; }
    sleep 0.002
  done
  local shown
  shown=$(date +%s%N)
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
  wait "$pid"
  while xdotool search --onlyvisible --name '^Devinor$' >/dev/null 2>&1; do sleep 0.01; done
  echo $(((shown - start) / 1000000))
}

one "$game" >/dev/null # the prefix, the Wine server and the file cache, ready for both
one "$bare" >/dev/null
game_ms=() bare_ms=()
for _ in $(seq "$runs"); do
  game_ms+=("$(one "$game")")
  bare_ms+=("$(one "$bare")")
done
python3 - "${game_ms[*]}" "${bare_ms[*]}" <<'PY'
import statistics, sys
game = [int(x) for x in sys.argv[1].split()]
bare = [int(x) for x in sys.argv[2].split()]
ratio = statistics.median(g / b for g, b in zip(game, bare))
print(f"Windows start-up under Wine, to the window shown: {statistics.median(game):.0f} ms "
      f"against {statistics.median(bare):.0f} ms for a bare Qt window; time_ratio {ratio:.2f}")
PY
