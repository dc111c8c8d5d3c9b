#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs orca_test.py on a virtual X server of its own, inside a D-Bus session of its own where the
# accessibility bus starts on demand. Usage: orca_test.sh <devinor> <with-xvfb>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$2" dbus-run-session -- /usr/bin/python3 "$here/orca_test.py" "$1" "$work"
