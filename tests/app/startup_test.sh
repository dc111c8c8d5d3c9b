#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game starts as Qt starts, side by side with a bare Qt program (BARE) in the same
# environment: every line the bare program writes to standard error the game writes too, in the
# same order, and it ends the same way (its window shown, a status, or the signal that ended
# it); so whatever Qt and the libraries write reaches the player as it is written, whatever
# ends the start. Only where Qt gives up because it could start no platform does the game add a
# line of its own, last: "devinor:" first, the variables Qt was given, what to do; and it ends
# with status 1, where the bare program aborts with a core.
# - On a virtual X server: an X library that writes a line and crashes, or ends the program,
#   inside XOpenDisplay; SIGTERM while a silent X server keeps Qt waiting; Qt's plugin debugging
#   on; an X server that answers after 27 s (the window still opens); fatal warnings with a
#   warning at start; the X11 plugin unloadable (a library beside it missing its functions); a
#   mistyped platform; no display at all.
# - On a Wayland compositor: the game opens where Qt opens it (Qt's default socket, a socket
#   handed over, a Wayland session whose DISPLAY names a silent X server).
# Usage: startup_test.sh GAME BARE BROKEN_XLIB STALE_LIBRARY_FOLDER
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# Every case is tried, whatever the ones before gave (problem, failed: desktop.sh).
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
shown() { [[ -n $(xdotool search --onlyvisible --pid "$1" 2>/dev/null) ]]; }
shown_or_ended() { shown "$1" || ended "$1"; }
lines() { wc -l <"$1" 2>/dev/null || echo 0; }
grown() { (($(lines "$1") > $2)); }

# ends [--term-after FILE] LOG PROGRAM [ENV...]: runs PROGRAM with the environment changed as
# `env` takes it, its standard error in LOG, and prints how it ended: "window" once it shows one
# and then ends from the keyboard with status 0, "status N", or "signal NAME". With --term-after, it is sent SIGTERM once
# FILE has one line more than when it started (a fake server's record of a connection).
ends() {
  local term_after='' before=0 pid status=0
  if [[ $1 == --term-after ]]; then
    term_after=$2
    before=$(lines "$term_after")
    shift 2
  fi
  local log=$1 program=$2
  shift 2
  env "$@" "$program" >/dev/null 2>"$log" &
  pid=$!
  if [[ -n $term_after ]]; then
    wait_for 30 grown "$term_after" "$before" && kill -TERM "$pid" 2>/dev/null
  fi
  if ! wait_for 60 shown_or_ended "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "no end in 60 s"
    return
  fi
  if shown "$pid"; then
    # Ended from the keyboard, as a player ends it ("Quitter" for the game, any key for the
    # bare program), so that each says all it would say; one program at a time has the
    # keyboard, the others that show a window meanwhile waiting for it.
    {
      flock 9
      give_keyboard "$(xdotool search --onlyvisible --pid "$pid" | head -n1)" || true
      xdotool key Tab Return
      wait_for 10 ended "$pid" || true
    } 9>"$HOME/.keyboard.lock"
    if ! ended "$pid"; then
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo "window, not ended by its keys"
      return
    fi
    wait "$pid" && echo window || echo "window, then status $?"
    return
  fi
  wait "$pid" || status=$?
  if ((status > 128)); then
    echo "signal $(kill -l $((status - 128)))"
  else
    echo "status $status"
  fi
}

# in_order BARE GAME: every line of file BARE is a line of file GAME, in the same order; else
# prints the first that is not, and returns 1.
in_order() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
bare = open(sys.argv[1], "rb").read().splitlines()
game = iter(open(sys.argv[2], "rb").read().splitlines())
for line in bare:
    if not any(line == said for said in game):
        print(line.decode(errors="replace")[:300])
        sys.exit(1)
PY
}

# side_by_side WHAT GAME_END BARE_END [ENV...]: runs the bare program, then the game, with the
# environment changed as `env` takes it (--term-after FILE first: see ends); each must end as
# said, and the game must write every line the bare program wrote, in order. The logs stay in
# $HOME/bare.log and $HOME/game.log for the case's own checks.
side_by_side() {
  local what=$1 game_end=$2 bare_end=$3 ended missing term=()
  shift 3
  if [[ $1 == --term-after ]]; then
    term=("$1" "$2")
    shift 2
  fi
  ended=$(ends "${term[@]}" "$HOME/bare.log" "$bare" "$@")
  [[ $ended == "$bare_end" ]] ||
    problem "$what: the bare program: $ended, where $bare_end was due: $(tail -n 3 "$HOME/bare.log")"
  ended=$(ends "${term[@]}" "$HOME/game.log" "$game" "$@")
  [[ $ended == "$game_end" ]] ||
    problem "$what: the game: $ended, where $game_end was due: $(tail -n 3 "$HOME/game.log")"
  missing=$(in_order "$HOME/bare.log" "$HOME/game.log") ||
    problem "$what: the game did not write, in its place, what the bare program wrote: '$missing' (the game wrote $(lines "$HOME/game.log") lines, the bare program $(lines "$HOME/bare.log"))"
}

# hinted WHAT FACT: the game's last line, and its only one of its own, is its hint, short and
# printable, naming FACT.
hinted() {
  local what=$1 fact=$2 last
  last=$(tail -n 1 "$HOME/game.log")
  [[ $last == "devinor: "*"$fact"* && ${#last} -lt 1000 ]] || problem "$what: the game's last line is not its hint naming '$fact': '$last'"
  [[ $(grep -c '^devinor:' "$HOME/game.log") == 1 ]] || problem "$what: the game wrote more than one line of its own"
  [[ $last != *[$'\x01'-$'\x1f'$'\x7f']* ]] || problem "$what: control characters reach the terminal: $last"
}

# X servers that are not what they seem, on TCP from PORT: PORT never answers, and records each
# connection as a line in FILE once its client has spoken; PORT+1 answers after 27 s, as the
# real one (SOCKET) does.
fake_x_servers() {
  /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import select, socket, sys, threading, time
port, real, record = int(sys.argv[1]), sys.argv[2], sys.argv[3]
kept = []
def serve(offset, handle):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port + offset))
    listener.listen()
    while True:
        client, _ = listener.accept()
        threading.Thread(target=handle, args=(client,), daemon=True).start()
def silent(client):
    kept.append(client)
    if client.recv(65536):
        with open(record, "a") as connections:
            connections.write("connected\n")
def slow(client):
    time.sleep(27)
    server = socket.socket(socket.AF_UNIX)
    server.connect(real)
    while True:
        ready, _, _ = select.select([client, server], [], [])
        for source, sink in ((client, server), (server, client)):
            if source in ready:
                data = source.recv(65536)
                if not data:
                    return
                sink.sendall(data)
for offset, handle in enumerate((silent, slow)):
    threading.Thread(target=serve, args=(offset, handle), daemon=True).start()
while True:
    time.sleep(60)
PY
}

on_x() {
  local port record=$HOME/connections slow_bare slow_game
  game=$1 bare=$2
  local broken_xlib=$3 stale=$4
  port=6100
  while listening "$port" || listening $((port + 1)); do port=$((port + 2)); done
  : >"$record"
  fake_x_servers "$port" "/tmp/.X11-unix/X${DISPLAY#:}" "$record" &
  fakes=$!
  trap 'kill $fakes 2>/dev/null || true' EXIT
  wait_for 5 listening $((port + 1)) || fail "the fake X servers did not start"
  local silent=127.0.0.1:$((port - 6000)) slow=127.0.0.1:$((port + 1 - 6000))

  # --- An X server that answers after 27 s: both wait, and both get their window. (Through the
  # proxy the server cannot hand shared memory over: Qt is told not to ask for it.) Both start
  # now, and are looked at once the other cases are done.
  ends "$HOME/slow-bare.log" "$bare" DISPLAY="$slow" QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 >"$HOME/slow-bare.end" &
  slow_bare=$!
  ends "$HOME/slow-game.log" "$game" DISPLAY="$slow" QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 >"$HOME/slow-game.end" &
  slow_game=$!

  # --- A library that says something and then crashes, or ends the program, while Qt starts.
  side_by_side "a crash inside XOpenDisplay" "signal SEGV" "signal SEGV" \
    LD_PRELOAD="$broken_xlib" DEVINOR_BROKEN_XLIB=segv QT_QPA_PLATFORM=xcb
  side_by_side "_exit(1) inside XOpenDisplay" "status 1" "status 1" \
    LD_PRELOAD="$broken_xlib" DEVINOR_BROKEN_XLIB=exit QT_QPA_PLATFORM=xcb
  grep -qx 'brokenxlib: XOpenDisplay gives up' "$HOME/game.log" || problem "the library's own line is not in the game's"

  # --- SIGTERM while Qt waits on a server that never answers, with Qt saying what it does.
  side_by_side "SIGTERM while Qt waits" "signal TERM" "signal TERM" --term-after "$record" \
    DISPLAY="$silent" QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1
  (($(lines "$HOME/bare.log") > 10)) || problem "Qt said too little while it waited for the test to mean anything"

  # --- Qt's own debugging aids, on a display that answers.
  side_by_side "Qt's plugin debugging" window window QT_DEBUG_PLUGINS=1
  (($(lines "$HOME/bare.log") > 50)) || problem "Qt's plugin debugging said too little for the test to mean anything"

  # --- Fatal warnings: Qt ends the program at its first warning (a scale factor rounding policy
  # it does not know), as for any program; the game adds nothing.
  side_by_side "fatal warnings" "signal ABRT" "signal ABRT" QT_SCALE_FACTOR_ROUNDING_POLICY=bogus QT_FATAL_WARNINGS=1
  ! grep -q '^devinor:' "$HOME/game.log" || problem "fatal warnings: the game added a line of its own"

  # --- Qt gives up: the game's hint follows Qt's words, with status 1 and no core.
  side_by_side "the X11 plugin unloadable" "status 1" "signal ABRT" LD_LIBRARY_PATH="$stale" QT_QPA_PLATFORM=xcb
  hinted "the X11 plugin unloadable" "QT_QPA_PLATFORM=xcb"
  side_by_side "a mistyped platform" "status 1" "signal ABRT" QT_QPA_PLATFORM=xbc
  hinted "a mistyped platform" "QT_QPA_PLATFORM=xbc"
  side_by_side "no display at all" "status 1" "signal ABRT" -u DISPLAY -u WAYLAND_DISPLAY
  hinted "no display at all" "DISPLAY non défini"
  # A display's name holding escape sequences and line ends reaches the terminal escaped.
  side_by_side "a display named with control characters" "status 1" "signal ABRT" \
    DISPLAY=$'\e]0;title\a:0\nsecond line' QT_QPA_PLATFORM=xcb
  hinted "a display named with control characters" 'DISPLAY=\x1B]0;title\x07:0'

  # --- The waits on the slow server, collected.
  wait "$slow_bare" "$slow_game" || true
  [[ $(<"$HOME/slow-bare.end") == window ]] ||
    problem "the bare program got no window from a server that answers after 27 s: $(<"$HOME/slow-bare.end")"
  [[ $(<"$HOME/slow-game.end") == window ]] ||
    problem "the game got no window from a server that answers after 27 s: $(<"$HOME/slow-game.end"): $(tail -n 2 "$HOME/slow-game.log")"
  kill $fakes 2>/dev/null || true
  ((failed == 0))
}

# The game opened on Wayland: its title set, in the protocol log LOG.
titled() { grep -q 'set_title("Devinor")' "$1"; }
opens_on_wayland() {
  local what=$1 log=$XDG_RUNTIME_DIR/$RANDOM.log pid
  shift
  WAYLAND_DEBUG=1 env "$@" 2>"$log" &
  pid=$!
  wait_for 10 titled "$log" || problem "no window on Wayland with $what: $(grep -v '^\[' "$log" | tail -n 3)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

on_a_compositor() {
  local game=$1
  ln -s "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/wayland-0"
  opens_on_wayland "Qt's default socket" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland "$game"
  # A compositor that starts the game on a connection of its own: the socket is handed over.
  opens_on_wayland "a socket handed over" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland /usr/bin/python3 -c '
import os, socket, sys
client = socket.socket(socket.AF_UNIX)
client.connect(sys.argv[1])
client.set_inheritable(True)
os.environ["WAYLAND_SOCKET"] = str(client.fileno())
os.execv(sys.argv[2], sys.argv[2:])' "$XDG_RUNTIME_DIR/wayland-0" "$game"
  rm "$XDG_RUNTIME_DIR/wayland-0"
  # A Wayland session whose DISPLAY names a server that never answers: Qt takes Wayland.
  /usr/bin/python3 -c '
import socket, sys, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen()
print(listener.getsockname()[1], flush=True)
kept = []
while True:
    kept.append(listener.accept())' >"$XDG_RUNTIME_DIR/silent.port" &
  local silent=$!
  wait_for 5 test -s "$XDG_RUNTIME_DIR/silent.port" || problem "the silent X server did not start"
  opens_on_wayland "a Wayland session and a silent X server" -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
    DISPLAY="127.0.0.1:$(($(<"$XDG_RUNTIME_DIR/silent.port") - 6000))" "$game"
  kill $silent
  ((failed == 0))
}

main() {
  on_xvfb on_x "$@" || failed=1
  on_xvfb on_wayland on_a_compositor "$1" || failed=1
  ((failed == 0)) || fail "see above"
  echo "startup_test: the game starts as a bare Qt program does, and hints only where Qt gives up"
}

run_script "$@"
