#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a command with accessibility on in the test's own D-Bus session, as when a screen reader
# has started: the accessibility bus is started and told that assistive technology is enabled.
# Usage: with_accessibility.sh COMMAND [ARG...]
set -euo pipefail
/usr/bin/python3 - <<'PY'
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
              None, Gio.DBusCallFlags.NONE, 5000, None)
PY
exec "$@"
