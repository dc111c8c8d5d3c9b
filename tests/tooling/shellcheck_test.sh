#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Every shell script of the project passes ShellCheck at warning level: the scripts, the test
# scripts, the benchmarks' and CI's, with what they source. A script is a file whose first line
# runs sh or bash.
# Usage: shellcheck_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scripts=()
while IFS= read -r -d '' file; do
  head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh( |$)' && scripts+=("$file")
done < <(find "$source_dir" \( -name build -o -name .git \) -prune -o -type f -print0)
((${#scripts[@]} > 0)) || { echo "shellcheck_test: no shell script found in $source_dir" >&2; exit 1; }
# From the project's root, following what each script sources.
cd "$source_dir"
shellcheck -S warning -x "${scripts[@]}"
echo "shellcheck_test: ${#scripts[@]} scripts pass ShellCheck"
