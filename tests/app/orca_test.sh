#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs orca_test.py on a virtual X server of its own, inside the test's sandbox (its own home
# and D-Bus session, where the accessibility bus starts on demand). Orca's words are read in
# English, whatever the desktop's language. Usage: orca_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 LANGUAGE=en
"$devinor_root/scripts/with-xvfb" /usr/bin/python3 "$devinor_root/tests/app/orca_test.py" "$1" "$work"
