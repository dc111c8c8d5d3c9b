#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs screenreader_test.py on a virtual X server, inside the test's sandbox (its own D-Bus
# session, where the accessibility bus starts on demand). Usage: screenreader_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"
exec "$devinor_root/scripts/with-xvfb" /usr/bin/python3 "$devinor_root/tests/app/screenreader_test.py" "$1"
