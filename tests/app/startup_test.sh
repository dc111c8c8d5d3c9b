#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game starts wherever a bare Qt program starts, and only explains Qt's failures:
# - Qt's own choices: its default Wayland socket (wayland-0, WAYLAND_DISPLAY unset), a socket
#   handed over (WAYLAND_SOCKET alone), a Wayland session (XDG_SESSION_TYPE) whose DISPLAY
#   names a silent X server: the window, at once.
# - An X server that answers after 12 s still gets the window; one that never answers is
#   named after 25 s; an X authority that the X library reads for ever (a pipe, /dev/zero) is
#   named as such; while Qt waits, the game has started no process of its own, and SIGTERM,
#   SIGINT or SIGHUP ends it.
# - What Qt and the libraries say while Qt starts is given back once the window is up.
# - Each failure in one line naming its cause, status 1, no core: a platform with no screen, a
#   platform Qt has no plugin for, no runtime folder, a socket path too long, DISPLAY holding a
#   line break, escape sequences or 100 KB, a server's reason holding a C1 control.
# Usage: startup_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# Every case is tried, whatever the ones before gave (problem, failed: desktop.sh).
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# one_line STATUS SAID CAUSE: the game ended with status 1 after one short printable line that
# holds CAUSE.
one_line() {
  local status=$1 said=$2 cause=$3
  [[ $status == 1 ]] || { problem "status $status where '$cause' was due: ${said:0:300}"; return; }
  [[ $(printf '%s\n' "$said" | wc -l) == 1 && ${#said} -lt 1000 ]] ||
    problem "not one short line where '$cause' was due: ${said:0:300}"
  [[ $said != *[$'\x01'-$'\x1f'$'\x7f']* && $said != *$'\xc2\x9b'* ]] ||
    problem "control characters reach the terminal: ${said:0:300}"
  [[ $said == "devinor: "*"$cause"* ]] || problem "'${cause:0:100}' is not said: ${said:0:300}"
}

# said_by CAUSE ENV...: runs the game with the environment changed as `env` takes it, and
# checks that it ends saying CAUSE in one line.
said_by() {
  local cause=$1 said status
  shift
  set +e
  said=$(env "$@" timeout 40 "$game" 2>&1)
  status=$?
  set -e
  one_line "$status" "$said" "$cause"
}

# The children of process PID.
children() { pgrep -P "$1" || true; }

# X servers that are not what they seem, on TCP from PORT: PORT never answers; PORT+1 answers
# after 12 s, as the real one (SOCKET) does; PORT+2 refuses with a reason holding a C1 control.
fake_x_servers() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import os, select, socket, struct, sys, threading, time
port, real = int(sys.argv[1]), sys.argv[2]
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
def slow(client):
    time.sleep(12)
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
def refusing(client):
    if not client.recv(65536):
        return
    reason = b"no \xc2\x9b6n access"
    padded = reason + b"\0" * (-len(reason) % 4)
    client.sendall(struct.pack("<BBHHH", 0, len(reason), 11, 0, len(padded) // 4) + padded)
    kept.append(client)
for offset, handle in enumerate((silent, slow, refusing)):
    threading.Thread(target=serve, args=(offset, handle), daemon=True).start()
while True:
    time.sleep(60)
PY
}

on_x() {
  local port pid pids signal said status fifo started
  game=$1
  port=6100
  while listening "$port" || listening $((port + 1)) || listening $((port + 2)); do port=$((port + 3)); done
  fake_x_servers "$port" "/tmp/.X11-unix/X${DISPLAY#:}" &
  fakes=$!
  trap 'kill $fakes 2>/dev/null || true' EXIT
  wait_for 5 listening $((port + 2)) || fail "the fake X servers did not start"
  local silent=127.0.0.1:$((port - 6000)) slow=127.0.0.1:$((port + 1 - 6000)) refusing=127.0.0.1:$((port + 2 - 6000))

  # --- The 25-second waits, side by side: a silent server, an authority that is a pipe and
  # one that never ends.
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  env DISPLAY="$silent" QT_QPA_PLATFORM=xcb "$game" >"$HOME/silent.out" 2>&1 &
  pids=$!
  env XAUTHORITY="$fifo" QT_QPA_PLATFORM=xcb "$game" >"$HOME/fifo.out" 2>&1 &
  pids="$pids $!"
  env XAUTHORITY=/dev/zero QT_QPA_PLATFORM=xcb "$game" >"$HOME/zero.out" 2>&1 &
  pids="$pids $!"
  started=$SECONDS

  # --- While Qt waits on the silent server: the game has started no process, and a signal
  # ends it with nothing left behind.
  for signal in TERM INT HUP; do
    # (A shell starts its background commands deaf to SIGINT: the game gets it back, as a
    # terminal's Ctrl+C would reach it.)
    DISPLAY="$silent" QT_QPA_PLATFORM=xcb env --default-signal=INT "$game" >/dev/null 2>&1 &
    pid=$!
    sleep 1 # a second into the wait
    [[ -z $(children "$pid") ]] || problem "the game started processes while Qt waits: $(children "$pid" | xargs ps -o pid=,args= -p)"
    kill -"$signal" "$pid"
    wait_for 5 ended "$pid" || problem "SIG$signal did not end the game while Qt waits"
    wait "$pid" 2>/dev/null || true
  done

  # --- A server that answers after 12 s: the window.
  # (Through the proxy the server cannot hand shared memory over: Qt is told not to ask for it.)
  DISPLAY="$slow" QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 "$game" 2>/dev/null &
  quit_game $! || problem "no window from an X server that answers after 12 s"

  # --- What Qt and the libraries said while Qt started (Qt's messages, GTK's own words on
  # standard error) reaches standard error once the window is up, in the order said.
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM='wayland;xcb' QT_QPA_PLATFORMTHEME=gtk3 GTK_MODULES=devinor-no-such-module \
    "$game" 2>"$HOME/said.log" &
  quit_game $! || problem "no window with a list of platforms whose first is not at hand"
  said=$(grep -n -e 'Failed to create wl_display' -e 'platform plugin "wayland"' -e 'devinor-no-such-module' \
    "$HOME/said.log" | cut -d: -f1 | tr '\n' ' ')
  [[ $said =~ ^([0-9]+)\ ([0-9]+)\ ([0-9]+)\ $ ]] && ((BASH_REMATCH[1] < BASH_REMATCH[2])) ||
    problem "what was said while Qt started is not all there, in order: $(head -c 600 "$HOME/said.log")"

  # --- Failures said at once, in one line each.
  said_by 'Qt'"'"'s platform "linuxfb" has no screen' QT_QPA_PLATFORM=linuxfb:fb=/nonexistent
  said_by 'Qt has no platform "xcbfoo"' QT_QPA_PLATFORM=xcbfoo
  said_by 'Qt has no platform "wayland-generic"' QT_QPA_PLATFORM=wayland-generic
  said_by "XDG_RUNTIME_DIR is not set" -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland
  said_by "the Wayland socket's path is" WAYLAND_DISPLAY="$(printf 'w%.0s' {1..200})" QT_QPA_PLATFORM=wayland
  said_by "the X server at DISPLAY=$refusing refuses the connection (it says: no \\xC2\\x9B6n access)" \
    DISPLAY="$refusing" QT_QPA_PLATFORM=xcb
  said_by 'DISPLAY=\x1B]0;title\x07:0' DISPLAY=$'\e]0;title\a:0\nsecond line' QT_QPA_PLATFORM=xcb
  said_by "DISPLAY=$(printf 'x%.0s' {1..200})…" DISPLAY="$(head -c 100000 /dev/zero | tr '\0' x):0" QT_QPA_PLATFORM=xcb

  # --- The 25-second waits, collected.
  for pid in $pids; do
    status=0
    wait "$pid" || status=$?
    ((SECONDS - started < 40)) || problem "a wait on a display lasted $((SECONDS - started)) s"
    case $pid in
      "${pids%% *}") said=$(<"$HOME/silent.out") && one_line "$status" "$said" "the X server at DISPLAY=$silent does not answer (waited 25 s)" ;;
      "${pids##* }") said=$(<"$HOME/zero.out") && one_line "$status" "$said" "XAUTHORITY=/dev/zero is not a file of X authorities" ;;
      *) said=$(<"$HOME/fifo.out") && one_line "$status" "$said" "XAUTHORITY=$fifo is not a file of X authorities" ;;
    esac
  done
  rm -f "$fifo"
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
  on_xvfb on_x "$1" || failed=1
  on_xvfb on_wayland on_a_compositor "$1" || failed=1
  ((failed == 0)) || fail "see above"
  echo "startup_test: the game opens where Qt opens, and says each failure's cause"
}

run_script "$@"
