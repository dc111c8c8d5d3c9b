#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs screenreader_test.py on a virtual X server, inside the test's sandbox (its own D-Bus
# session, where the accessibility bus starts on demand). Usage: screenreader_test.sh <devinor>
# <with-xvfb>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$2" /usr/bin/python3 "$here/screenreader_test.py" "$1"
