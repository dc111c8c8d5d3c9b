# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# What the test scripts share, sourced by them: failing with a reason, waiting for a condition
# (never for a fixed time), a display of their own (a virtual X server, weston nested in it,
# openbox on it) and the game's window on it.
#
# Results come back one way: a function that finds something prints it on standard output and
# tells by its status whether it did; none sets a variable of its caller's. What goes wrong is
# said on standard error. wait_for runs its condition with standard output discarded.
#
# A part of a script that needs a display runs in a new run of the script, on that display:
# the script puts the part in a function, calls it through on_xvfb or on_wayland, puts the rest
# in a function main and ends with
#   run_script "$@"
# which runs main with the script's arguments, or, in a run started for a part, that part.

devinor_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# How often wait_for looks again.
poll_interval=0.05

# fail MESSAGE...: ends the script with status 1, saying why.
fail() {
  echo "${0##*/}: FAIL: $*" >&2
  exit 1
}

# problem MESSAGE...: says a problem and goes on, for a script that tries every case whatever
# the ones before gave; failed, 1 from then on, is its status at its end.
failed=0
problem() {
  echo "${0##*/}: $*" >&2
  failed=1
}

# wait_for SECONDS COMMAND [ARG...]: runs COMMAND until it succeeds, for SECONDS at most;
# returns 1 when it never did.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep "$poll_interval"
  done
}

# run_script ARG...: see above.
run_script() {
  if [[ ${1:-} == --part ]]; then
    "${@:2}"
  else
    main "$@"
  fi
}

# on_xvfb [-s WxH] [-a AUTHORITY] FUNCTION [ARG...]: runs FUNCTION of the script on a virtual X
# server of its own (scripts/with-xvfb), which goes away with it; returns its status.
on_xvfb() {
  local options=()
  while [[ $1 == -s || $1 == -a ]]; do
    options+=("$1" "$2")
    shift 2
  done
  "$devinor_root/scripts/with-xvfb" "${options[@]}" "$0" --part "$@"
}

# on_wayland [--compositor NAME] [--scale N] [--xwayland] FUNCTION [ARG...]: runs FUNCTION of
# the script as a client of a Wayland compositor of its own (scripts/with-wayland: weston,
# mutter or kwin), drawing into the current X display, at N device pixels per logical pixel
# with --scale; with --xwayland, on weston's Xwayland display instead; returns its status.
on_wayland() {
  local options=()
  while [[ $1 == --compositor || $1 == --scale || $1 == --xwayland ]]; do
    if [[ $1 == --xwayland ]]; then
      options+=("$1")
      shift
    else
      options+=("$1" "$2")
      shift 2
    fi
  done
  "$devinor_root/scripts/with-wayland" "${options[@]}" "$0" --part "$@"
}

# start_openbox [RULE]: starts openbox on the current X display and returns once it manages
# it with its configuration read; it ends with the display. RULE (maximized, iconic) is set for
# every normal window, as a player may set one for the game. openbox takes the display before
# it reads its configuration, so its being the window manager (_NET_SUPPORTING_WM_CHECK) says
# too little: it is ready when it runs the command it was given to run once started. Its files
# stay in the test's own folder (TMPDIR, which the sandbox removes).
start_openbox() {
  local rule=${1:-} config=() ready
  ready=$(mktemp -u --suffix=.openbox-ready)
  if [[ -n $rule ]]; then
    local rc
    rc=$(mktemp --suffix=.xml)
    printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
      '<openbox_config xmlns="http://openbox.org/3.4/rc"><applications>' \
      "<application name=\"*\" type=\"normal\"><$rule>yes</$rule></application>" \
      '</applications></openbox_config>' >"$rc"
    config=(--config-file "$rc")
  fi
  openbox --sm-disable "${config[@]}" --startup "touch '$ready'" >/dev/null 2>&1 &
  wait_for 10 test -e "$ready" || fail "openbox did not start"
}

# game_window PID: prints the id of the visible window named Devinor of process PID, once
# there is one (20 s at most); returns 1 when none came. A search walks the window tree, and a
# window destroyed on the way (a frame the window manager takes down) ends it with an X error:
# it is searched again, not taken for a window that never came.
game_window() { wait_for 20 visible_game_window "$1" && visible_game_window "$1"; }

# visible_game_window [PID]: prints the id of a visible window named Devinor on the current X
# display, of process PID, or whichever process shows it (under Wine it is not the game's own);
# returns 1 when there is none now.
visible_game_window() {
  local id
  id=$(xdotool search --onlyvisible ${1:+--pid "$1"} --name '^Devinor$' 2>/dev/null | head -n1) &&
    [[ -n $id ]] && echo "$id"
}

# give_keyboard WINDOW: gives WINDOW the X keyboard and returns once it has it (5 s at most).
give_keyboard() {
  xdotool windowfocus --sync "$1"
  wait_for 5 has_keyboard "$1"
}

has_keyboard() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# unpacked_game ZIP: unpacks the Windows game's zip into the test's home, as a player would,
# and prints the path of its devinor.exe; fails when there is none.
unpacked_game() {
  local folder=$HOME/game exe
  mkdir -p "$folder"
  (cd "$folder" && cmake -E tar xf "$1") || fail "$1 could not be unpacked"
  exe=$(find "$folder" -name devinor.exe)
  [[ -n $exe ]] || fail "no devinor.exe in $1"
  echo "$exe"
}

# set_log_pixels DPI WINE...: Windows' display scaling in the test's Wine prefix, as Windows'
# display settings set it (the user's LogPixels), for the programs started after it, as Windows
# takes it up at the next sign-in. Wine 10 reads it once, as the prefix's desktop starts: the
# prefix's Wine is let end first (without TMPDIR, as tests/support/wine.sh runs it).
set_log_pixels() {
  local dpi=$1
  shift
  "$@" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null &&
    env -u TMPDIR WINEPREFIX="$HOME/.wine" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" --wait
}

# wine_keys KEY...: types the keys one at a time into the focused window, as a player does, each
# once the one before has taken effect: the focused window looks different (more than a text
# cursor's blink), or has gone, or the file named by $wine_keys_log (a record the test keeps, if
# any) has grown; 10 s at most, for a key whose effect shows nowhere. Wine's X11 driver drops a
# key that comes too close to the one before (under 50 ms), which a loaded machine would
# otherwise make happen.
wine_keys() {
  local key window before=$HOME/.wine-keys-before.png logged
  for key in "$@"; do
    window=$(xdotool getwindowfocus 2>/dev/null) || window=
    [[ -n $window ]] && picture "$window" "$before" || window=
    logged=$(stat -c %s "${wine_keys_log:-/dev/null}" 2>/dev/null) || logged=0
    xdotool key --clearmodifiers --delay 100 "$key"
    wait_for 10 key_took_effect "$window" "$before" "$logged" || true
  done
}

# picture WINDOW FILE: what WINDOW shows, in FILE; fails when the window has gone. (import, given
# a window that no longer exists, waits for the user to click one: the window is looked for
# first, and import given 5 s for one that goes meanwhile.)
picture() { xwininfo -id "$1" >/dev/null 2>&1 && timeout 5 import -silent -window "$1" "$2" 2>/dev/null; }

# key_took_effect WINDOW PICTURE LOGGED: see wine_keys.
key_took_effect() {
  local now=$HOME/.wine-keys-now.png differ
  if [[ -n ${wine_keys_log:-} ]] && (($(stat -c %s "$wine_keys_log" 2>/dev/null || echo 0) > $3)); then
    return 0
  fi
  [[ -n $1 ]] || return 1
  picture "$1" "$now" || return 0 # the window has gone
  # The count of pixels that differ, which ImageMagick may write in exponent form.
  differ=$(compare -metric AE "$2" "$now" null: 2>&1) || true
  awk -v differ="$differ" 'BEGIN { exit !(differ + 0 > 30) }' </dev/null
}

# own_processes NAME: the ids of the running processes named NAME that this test started,
# whatever started them (a library's launcher included): those that carry this test's sandbox
# mark in their environment. Another test's, or the desktop's, are never among them.
own_processes() {
  local pid
  for pid in $(pgrep -x "$1" || true); do
    if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "DEVINOR_TEST_SANDBOX=${DEVINOR_TEST_SANDBOX:-}"; then
      echo "$pid"
    fi
  done
}

# ended PID: true once process PID has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

# protocol_to FILE: writes the Wayland protocol read on standard input (WAYLAND_DEBUG's log) to
# FILE with each object named as interface@id, as libwayland writes it up to 1.22 (Debian 12):
# from 1.23 on (Debian 13) it writes interface#id; the tests read the one form.
protocol_to() { sed -u -E 's/([a-z][a-z0-9_]*)#([0-9]+)/\1@\2/g' >"$1"; }

# press_for LOG PID XDOTOOL-ARG...: presses keys on the X display with xdotool (key KEY...,
# keydown KEY, keyup KEY) for the Wayland client PID, whose protocol (WAYLAND_DEBUG) is logged
# in LOG, and sees them reach it. A compositor nested in X on a loaded machine now and then
# receives nothing of what xdotool sends for a moment (Mutter was seen idle in its main loop,
# weston with the game's keyboard focus given, the game's protocol showing no key at all, and
# the keys pressed again then taking effect). A key the desktop keeps for itself shows at the
# client as the modifiers that come with it (Alt, Super) or their release. So when the client
# has been told of no key within 15 s, and is still running, the keys are pressed again: three
# times at most; returns 1 when none ever reached it. Keys that reached it are never pressed
# twice.
press_for() {
  local log=$1 pid=$2 before tries=1
  shift 2
  while :; do
    before=$(key_events "$log")
    xdotool "$@"
    wait_for 15 told_of_keys_since "$log" "$before" "$pid" && return 0
    ((tries++ < 3)) || return 1
    echo "${0##*/}: the client was told of none of the keys of 'xdotool $*'; pressed again" >&2
  done
}
# The keys the client was told of in LOG: each key, and each change of the modifiers but the one
# the compositor gives with the keyboard's entry into a surface (the state it enters with, which
# reaches the log a moment after the entry, maybe after the count before a key was taken).
key_events() {
  awk '/wl_keyboard@[0-9]+\.enter\(/ { entered = 1; next }
       /wl_keyboard@[0-9]+\.key\(/ { keys++; entered = 0; next }
       /wl_keyboard@[0-9]+\.modifiers\(/ { if (!entered) keys++; entered = 0 }
       END { print keys + 0 }' "$1"
}
told_of_keys_since() { (($(key_events "$1") > $2)) || ended "$3"; }

# quit_game PID: waits for the window of the game started as PID (a child of this shell) on the
# current X display, gives it the keyboard, presses "Quitter" (Tab from Validation, then
# Enter) and waits for the game to end. Returns 1 when there was no window or the game ended
# with another status than 0, and says which on standard error.
quit_game() {
  local pid=$1 window status=0
  if ! window=$(game_window "$pid"); then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "quit_game: no window" >&2
    return 1
  fi
  give_keyboard "$window" || true
  xdotool key Tab Return
  wait "$pid" || status=$?
  if ((status != 0)); then
    echo "quit_game: status $status" >&2
    return 1
  fi
}
