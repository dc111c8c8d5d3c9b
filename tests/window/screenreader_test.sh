#!/usr/bin/env bash
# Runs screenreader_test.py on a virtual X server inside its own D-Bus session, where the
# accessibility bus starts on demand.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
display=140
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
dbus-run-session -- /usr/bin/python3 "$here/screenreader_test.py" "$game"
