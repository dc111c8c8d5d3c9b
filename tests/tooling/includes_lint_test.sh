#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The include lint itself (includes_test.sh) sees what it is there for: on small trees of its
# own, it passes a tree whose layers hold and fails, naming the culprits, a loop between two
# parts (header in one, source file in the other) and each include against a layer's direction.
# Usage: includes_lint_test.sh LINT
set -euo pipefail
lint=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "includes_lint_test: FAIL: $*" >&2
  exit 1
}

# tree NAME: a tree whose layers hold: window/ uses rules/ and controls/, app/ all three, each
# part its own header (platform/, below controls/, is added where a case needs it).
tree() {
  local root=$work/$1
  mkdir -p "$root/rules" "$root/controls" "$root/window" "$root/app"
  printf '#pragma once\n' >"$root/rules/game.h"
  printf '#include "rules/game.h"\n' >"$root/rules/game.cpp"
  printf '#pragma once\n' >"$root/controls/tform.h"
  printf '#include "controls/tform.h"\n#include <QWidget>\n' >"$root/controls/tform.cpp"
  printf '#pragma once\n#include "controls/tform.h"\n#include "rules/game.h"\n' >"$root/window/tform1.h"
  printf '#include "window/tform1.h"\n' >"$root/window/tform1.cpp"
  printf '#include "window/tform1.h"\n#include "controls/tform.h"\n#include "rules/game.h"\n' >"$root/app/main.cpp"
  echo "$root"
}

# refused TREE WORDS...: the lint fails on TREE and its message holds each of WORDS.
refused() {
  local root=$1 said
  shift
  if said=$(bash "$lint" "$root" 2>&1); then
    fail "the lint passed $(basename "$root"): $said"
  fi
  for words in "$@"; do
    grep -qF -- "$words" <<<"$said" || fail "on $(basename "$root") the lint did not say '$words': $said"
  done
}

root=$(tree sound)
bash "$lint" "$root" >/dev/null || fail "the lint refused a tree whose layers hold: $(bash "$lint" "$root" 2>&1)"

# A loop: one part's header includes another, whose source file includes it back.
root=$(tree loop)
printf '#pragma once\n#include "controls/voice.h"\n' >"$root/controls/tform.h"
printf '#pragma once\n' >"$root/controls/voice.h"
printf '#include "controls/voice.h"\n#include "controls/tform.h"\n' >"$root/controls/voice.cpp"
refused "$root" "include each other" "controls/tform" "controls/voice"

# Against the direction, however the directive is spaced.
root=$(tree controls-to-rules)
printf '#include "controls/tform.h"\n#  include "rules/game.h"\n' >"$root/controls/tform.cpp"
refused "$root" "controls/tform.cpp includes rules/game.h"

root=$(tree platform-to-controls)
mkdir -p "$root/platform"
printf '#pragma once\n' >"$root/platform/shadow.h"
printf '#include "platform/shadow.h"\n#include "controls/tform.h"\n' >"$root/platform/shadow.cpp"
refused "$root" "platform/shadow.cpp includes controls/tform.h"

root=$(tree rules-to-window)
printf '#pragma once\n#include "window/tform1.h"\n' >"$root/rules/game.h"
refused "$root" "rules/game.h includes window/tform1.h"

root=$(tree controls-to-window)
printf '#include "controls/tform.h"\n#include "window/tform1.h"\n' >"$root/controls/tform.cpp"
refused "$root" "controls/tform.cpp includes window/tform1.h"

root=$(tree window-to-app)
printf '#pragma once\n' >"$root/app/failedstart.h"
printf '#include "window/tform1.h"\n#include "app/failedstart.h"\n' >"$root/window/tform1.cpp"
refused "$root" "window/tform1.cpp includes app/failedstart.h"

echo "includes_lint_test: passes a sound tree, names a loop and each include against the layers"
