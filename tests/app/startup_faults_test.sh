#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The game's start-up in a hostile environment, on a virtual X server: every failure reaches the
# player with its real cause, nothing the game sets reaches another program, and what does not
# concern the display changes nothing.
# - A file-size limit of 0, with GTK's theme saying something at start (a module it cannot
#   find): the game plays on; standard error on a file past the limit, with a message to write:
#   the game ends with its own status, never killed by the limit.
# - QT_QPA_PLATFORM as a list whose first platform is not at hand: the next one is taken.
# - An X server that refuses with a long reason full of control characters: the reason's first
#   line, short and printable.
# - Too few descriptors to connect to the X server: the shortage is named.
# - A mistyped platform: Qt's own words, which name it, never "no display".
# - Fatal warnings with a warning at start: the warning is printed before the end.
# - A display whose connection is cut while Qt starts (a proxy that stops after 15 000 bytes):
#   the X library's words, never silence.
# - A session with no D-Bus bus, where libdbus launches one for the game: that bus daemon, and
#   the launcher, do not carry GTK's accessibility switch, NO_AT_BRIDGE; one of the player's
#   own reaches the daemon as the player set it.
# Usage: startup_faults_test.sh GAME
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

# Every case is tried, whatever the ones before gave (problem, failed: desktop.sh).
# launched_daemon PID...: prints the first D-Bus daemon of this test's that is none of PID..., a
# bus a library launched since those were listed; returns 1 when there is none.
launched_daemon() {
  local daemon
  daemon=$(own_processes dbus-daemon | { grep -vxF -f <(printf '%s\n' "$@" | grep .) || true; } | head -n1)
  [[ -n $daemon ]] && echo "$daemon"
}
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

on_display() {
  local game=$1

  # --- No file may grow: nothing of the start-up needs one.
  QT_QPA_PLATFORMTHEME=gtk3 GTK_MODULES=devinor-no-such-module prlimit --fsize=0 -- "$game" 2>/dev/null &
  quit_game $! || problem "the game did not quit cleanly with a file-size limit of 0"

  # --- A platform Qt does not know: Qt says which, and which it has.
  set +e
  said=$(QT_QPA_PLATFORM=xbc timeout 20 "$game" 2>&1)
  status=$?
  set -e
  [[ $status != 0 ]] || problem "a mistyped platform started the game"
  [[ $said == *'"xbc"'* ]] || problem "a mistyped platform is not named: $said"
  [[ $said != *"no display"* ]] || problem "a mistyped platform is called a missing display: $said"

  # --- Fatal warnings, and a warning at start (no runtime folder): the warning is seen.
  set +e
  said=$(env -u XDG_RUNTIME_DIR QT_FATAL_WARNINGS=1 timeout 20 "$game" 2>&1)
  status=$?
  set -e
  [[ $status != 0 ]] || problem "fatal warnings with a warning at start did not end the game"
  [[ $said == *XDG_RUNTIME_DIR* ]] || problem "the fatal warning was not printed: '$said'"

  # --- A display lost while Qt starts: its connection cut after 15 000 bytes by a proxy on TCP.
  port=6100
  while listening "$port"; do port=$((port + 1)); done
  /usr/bin/python3 - "$port" "/tmp/.X11-unix/X${DISPLAY#:}" <<'PY' &
import os, select, socket, sys
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen()
while True:
    client, _ = listener.accept()
    if os.fork():
        client.close()
        continue
    server = socket.socket(socket.AF_UNIX)
    server.connect(sys.argv[2])
    sent = 0
    while sent < 15000:
        ready, _, _ = select.select([client, server], [], [])
        if client in ready:
            data = client.recv(65536)
            if not data:
                break
            server.sendall(data)
        if server in ready:
            data = server.recv(65536)
            if not data:
                break
            client.sendall(data[:15000 - sent])
            sent += len(data)
    os._exit(0)
PY
  proxy=$!
  trap 'kill $proxy 2>/dev/null || true' EXIT
  wait_for 5 listening "$port" || problem "the proxy did not start"
  set +e
  said=$(DISPLAY="127.0.0.1:$((port - 6000))" timeout 20 "$game" 2>&1)
  status=$?
  set -e
  [[ $status != 0 && $status != 124 ]] || problem "status $status with a display lost while Qt starts"
  [[ -n $said ]] || problem "a display lost while Qt starts ended the game without a word"
  kill $proxy 2>/dev/null || true

  # --- A list of platforms, as some sessions export it: the first reachable one is taken.
  # Qt's wayland-egl plugin, when it cannot start and Qt goes on to the next platform, leaves
  # 32 bytes of its own behind, in a stack that names no function of it (it has no symbols):
  # under the sanitizers, that one start alone is not checked for leaks; the others, which run
  # the same code of ours, are.
  local leaks
  for platforms in 'wayland;xcb' 'wayland-egl;xcb' 'wayland:foo=1;xcb:bar'; do
    leaks=${ASAN_OPTIONS:-}
    [[ $platforms != wayland-egl* ]] || leaks=${leaks:+$leaks:}detect_leaks=0
    env -u WAYLAND_DISPLAY ASAN_OPTIONS="$leaks" QT_QPA_PLATFORM="$platforms" "$game" 2>/dev/null &
    quit_game $! || problem "the game did not quit cleanly with QT_QPA_PLATFORM='$platforms' and X at hand"
  done

  # --- X servers that are not what they seem (a fake on TCP): one whose refusal is a long
  # reason with control characters in it.
  port=$((port + 1))
  while listening "$port"; do port=$((port + 1)); done
  /usr/bin/python3 - "$port" <<'PY' &
import os, socket, struct, sys
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen()
connections = []
while True:
    client, _ = listener.accept()
    request = client.recv(65536)
    if not request:  # a look whether it listens
        client.close()
        continue
    # The mode is the connection's count: first refusing at length, then with controls.
    mode = "long" if len(connections) == 0 else "control"
    connections.append(client)
    if mode == "long":
        reason = b"\x1b[31mauthentication refused\x07\n" + b"x" * 40000
        reason += b"\0" * (-len(reason) % 4)
        client.sendall(struct.pack("<B5xH", 2, len(reason) // 4) + reason)
    elif mode == "control":
        reason = b"no\x1b]0;title\x07 access\rfor you" + b"y" * 200
        padded = reason + b"\0" * (-len(reason) % 4)
        client.sendall(struct.pack("<BBHHH", 0, len(reason), 11, 0, len(padded) // 4) + padded)
PY
  fake=$!
  trap 'kill $proxy $fake 2>/dev/null || true' EXIT
  wait_for 5 listening "$port" || problem "the fake X server did not start"
  fake_display="127.0.0.1:$((port - 6000))"
  for kind in "a long reason" "control characters"; do
    set +e
    said=$(DISPLAY=$fake_display QT_QPA_PLATFORM=xcb timeout 30 "$game" 2>&1)
    status=$?
    set -e
    [[ $status == 1 ]] || problem "status $status with a refusal with $kind: $said"
    [[ $(printf '%s\n' "$said" | wc -l) == 1 && ${#said} -lt 600 ]] ||
      problem "a refusal with $kind is not said in one short line (${#said} characters): ${said:0:300}"
    [[ $said != *[$'\x01'-$'\x1f'$'\x7f']* ]] || problem "a refusal with $kind reaches the terminal raw: $said"
    [[ $said == *"(it says: "* ]] || problem "the server's reason is not given with $kind: $said"
  done
  kill $fake 2>/dev/null || true

  # --- Too few descriptors left to connect to the X server: the shortage is named, not the
  # server.
  set +e
  # Only the standard streams open, and room for one more descriptor: enough to load the
  # program's libraries one at a time, not to connect.
  said=$(/usr/bin/python3 -c 'import os, resource, sys
os.closerange(3, 65536)
resource.setrlimit(resource.RLIMIT_NOFILE, (4, 4))
os.execv(sys.argv[1], sys.argv[1:])' "$game" 2>&1)
  status=$?
  set -e
  [[ $status == 1 && $said == *"no file descriptor to spare (Too many open files)"* ]] ||
    problem "status $status with one descriptor to spare: $said"

  # --- Standard error on a file already past the file-size limit, with something to say: the
  # write fails, and the game ends with its own status, not killed by the limit.
  big=$(mktemp)
  head -c 4096 /dev/zero >"$big"
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY prlimit --fsize=1024 -- "$game" 2>>"$big"
  status=$?
  set -e
  [[ $status == 1 ]] || problem "status $status with standard error on a file past the size limit"
  rm -f "$big"

  # --- No session bus: libdbus launches one. Neither the launcher nor the daemon carry the switch.
  mapfile -t ours < <(own_processes dbus-daemon)
  env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME=gtk3 "$game" 2>/dev/null &
  game_pid=$!
  # The launcher ends once its daemon runs; the daemon stays for the display's lifetime.
  if ! wait_for 10 launched_daemon "${ours[@]}"; then
    problem "no bus was launched for the game (is dbus-x11 installed?)"
  else
    for pid in $(launched_daemon "${ours[@]}") $(own_processes dbus-launch); do
      environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ") || continue
      if grep -q '^NO_AT_BRIDGE=' <<<"$environment"; then
        problem "$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") carries NO_AT_BRIDGE"
      fi
    done
  fi
  quit_game "$game_pid" || problem "the game did not quit cleanly with a bus launched for it"

  ((failed == 0))
}

# A switch of the player's own, on a display of its own (libdbus finds a bus it launched for
# an earlier game through the display, and launches none): it reaches the daemon as set.
keeps_the_players_switch() {
  local game=$1 game_pid ours
  mapfile -t ours < <(own_processes dbus-daemon)
  env -u DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE=player QT_QPA_PLATFORMTHEME=gtk3 "$game" 2>/dev/null &
  game_pid=$!
  if ! wait_for 10 launched_daemon "${ours[@]}"; then
    problem "no bus was launched for the game with the player's NO_AT_BRIDGE"
  else
    environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$(launched_daemon "${ours[@]}")/environ") || true
    grep -qx 'NO_AT_BRIDGE=player' <<<"$environment" ||
      problem "the player's NO_AT_BRIDGE=player did not reach the launched bus: $(grep '^NO_AT_BRIDGE=' <<<"$environment" || echo none)"
  fi
  quit_game "$game_pid" || problem "the game did not quit cleanly with the player's NO_AT_BRIDGE"
  ((failed == 0))
}

main() {
  on_xvfb on_display "$1"
  on_xvfb keeps_the_players_switch "$1"
  echo "startup_faults_test: every fault said in its own words, nothing leaked"
}

run_script "$@"
