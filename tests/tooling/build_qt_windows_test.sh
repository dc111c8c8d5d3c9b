#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# scripts/build-qt-windows on a copy of an apt configuration that has every form of entry (a
# one-line entry with options and a trailing comment, a commented-out line, a deb822 file with
# an entry of both types and a disabled one), with fake tools where the real ones take half an
# hour (apt-get's update and source, Qt's configure, cmake's build and install) and a fake df
# for a full disk. apt-get's own reading of the configuration is the real one.
# - The source list it makes is the deb-src twin of each enabled entry, once, signed by
#   Debian's keyring; Qt is configured for the host's multiarch folder; nothing under /etc/apt
#   changes; a second run builds nothing.
# - Two runs at once: one builds, the other waits and takes its result.
# - Too little space before the build, and a disk that fills during it: the script says so.
# - make windows stops at the script's failure, with the script's own words.
# Usage: build_qt_windows_test.sh
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"
script=$devinor_root/scripts/build-qt-windows

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fakes=$work/bin
mkdir -p "$fakes"
export FAKE_LOG=$work/fake.log FAKE_FREE_FILE=$work/free
: >"$FAKE_LOG"

# --- The apt configuration: entries of ours, and no lists (the script reads what the entries
# say, not what was fetched for them).
tree=$work/apt
mkdir -p "$tree/etc/apt/sources.list.d" "$tree/etc/apt/apt.conf.d" "$tree/etc/apt/preferences.d" "$tree/lists"
cat >"$tree/etc/apt/sources.list" <<'EOF'
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://archive.example.org/debian bookworm main # the archive
# deb http://archive.example.org/debian bookworm-proposed-updates main
EOF
cat >"$tree/etc/apt/sources.list.d/more.sources" <<'EOF'
Types: deb deb-src
URIs: http://archive.example.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://archive.example.org/debian
Suites: bookworm-backports
Components: main contrib
Enabled: no
EOF
cat >"$tree/apt.conf" <<EOF
Dir::Etc "$tree/etc/apt/";
Dir::State::Lists "$tree/lists/";
EOF
export APT_CONFIG=$tree/apt.conf

# --- The fake tools.
cat >"$fakes/apt-get" <<'EOF'
#!/usr/bin/env bash
# apt-get: its reading of the configuration is the real one; update and source are pretended.
case " $* " in
  *" indextargets "*) exec /usr/bin/apt-get "$@" ;;
  *" update "*) echo update >>"$FAKE_LOG" ;;
  *" --print-uris "*) ;;
  *" source "*)
    echo source >>"$FAKE_LOG"
    mkdir -p qt6-base-6.4.2+dfsg
    cat >qt6-base-6.4.2+dfsg/configure <<'CONFIGURE'
#!/usr/bin/env bash
echo "configure $*" >>"$FAKE_LOG"
while (($#)); do [[ $1 == -prefix ]] && echo "$2" >prefix; shift; done
touch build.ninja
CONFIGURE
    chmod +x qt6-base-6.4.2+dfsg/configure ;;
esac
EOF
cat >"$fakes/cmake" <<'EOF'
#!/usr/bin/env bash
# cmake --build lasts until the file FAKE_RELEASE exists, when it is set, or fills the disk
# (FAKE_BUILD=full); --install makes the prefix.
case $1 in
  --build)
    echo build >>"$FAKE_LOG"
    while [[ -n ${FAKE_RELEASE:-} && ! -e $FAKE_RELEASE && -d ${FAKE_RELEASE%/*} ]]; do sleep 0.05; done
    if [[ ${FAKE_BUILD:-} == full ]]; then echo 5 >"$FAKE_FREE_FILE"; exit 1; fi ;;
  --install) mkdir -p "$(cat "$2/prefix")/lib" ;;
  *) exec /usr/bin/cmake "$@" ;;
esac
EOF
# The real df, wherever the system keeps it (/bin without a merged /usr).
REAL_DF=$(command -v df)
export REAL_DF
cat >"$fakes/df" <<'EOF'
#!/usr/bin/env bash
# df -Pm FOLDER: the free megabytes FAKE_FREE_FILE holds, when it holds any.
if [[ -s $FAKE_FREE_FILE ]]; then
  echo "Filesystem 1048576-blocks Used Available Capacity Mounted on"
  echo "fake 100000 0 $(cat "$FAKE_FREE_FILE") 1% /"
else
  exec "$REAL_DF" "$@"
fi
EOF
chmod +x "$fakes"/*
export PATH=$fakes:$PATH

# build CACHE: runs the script with CACHE as its cache; its output in $work/out.CACHE.
build() { XDG_CACHE_HOME=$work/$1 "$script" >"$work/out.$1" 2>&1; }
count() { grep -cx "$1" "$FAKE_LOG" || true; }

# --- A build from the copied configuration.
etc_before=$(find /etc/apt -type f -exec sha256sum {} + | sort)
build one || fail "the build failed: $(cat "$work/out.one")"
prefix=$(tail -n1 "$work/out.one")
[[ $prefix == "$work/one/devinor/qt-"*-windows-* && -f $prefix/.complete ]] ||
  fail "no Qt in the cache: $(cat "$work/out.one")"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
expected="deb-src [signed-by=$keyring] http://archive.example.org/debian-security/ bookworm-security main
deb-src [signed-by=$keyring] http://archive.example.org/debian/ bookworm main"
[[ $(cat "$work/one/devinor/apt/sources.list") == "$expected" ]] ||
  fail "the source list is not the enabled entries' twins: $(cat "$work/one/devinor/apt/sources.list")"
grep -q "^configure .*-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" "$FAKE_LOG" ||
  fail "Qt is not configured for the host's multiarch folder: $(grep configure "$FAKE_LOG")"
[[ $(find /etc/apt -type f -exec sha256sum {} + | sort) == "$etc_before" ]] || fail "/etc/apt changed"
build one || fail "a second run failed"
[[ $(tail -n1 "$work/out.one") == "$prefix" && $(count build) == 1 ]] || fail "a second run built again"

# --- Two runs at once: one build. The first builds until the second has come to wait for it.
release=$work/release
XDG_CACHE_HOME=$work/two FAKE_RELEASE=$release "$script" >"$work/out.first" 2>&1 &
first=$!
wait_for 30 eval '[[ $(count build) == 2 ]]' || fail "the first of two runs did not start building"
XDG_CACHE_HOME=$work/two "$script" >"$work/out.second" 2>&1 &
second=$!
wait_for 30 grep -q "waiting for another build" "$work/out.second" ||
  fail "the second of two runs did not wait: $(cat "$work/out.second")"
touch "$release"
wait "$first" || fail "the first of two runs at once failed: $(cat "$work/out.first")"
wait "$second" || fail "the second of two runs at once failed: $(cat "$work/out.second")"
[[ $(count build) == 2 ]] || fail "two runs at once built twice"
[[ $(tail -n1 "$work/out.second") == "$(tail -n1 "$work/out.first")" && -f $(tail -n1 "$work/out.second")/.complete ]] ||
  fail "the second run did not give the first one's Qt"

# --- Too little room, before and during the build.
echo 100 >"$FAKE_FREE_FILE"
! build three || fail "a build began with 100 MB free"
grep -q "only 100 MB free on the disk holding" "$work/out.three" || fail "too little room is not said: $(cat "$work/out.three")"
echo 100000 >"$FAKE_FREE_FILE"
! FAKE_BUILD=full build four || fail "a build on a full disk succeeded"
grep -q "building failed: the disk holding .* is full (5 MB free" "$work/out.four" ||
  fail "a full disk is not said: $(cat "$work/out.four")"

# --- make windows stops at the script's failure, in the script's words: its step that runs the
# script, where Debian 13's packages are (make windows reaches it through scripts/with-debian13).
# Every package counts as installed, so that nothing is installed for the test.
cat >"$fakes/dpkg-query" <<'EOF'
#!/usr/bin/env bash
if [[ " $* " == *'${Status}'* ]]; then echo "install ok installed"; else exec /usr/bin/dpkg-query "$@"; fi
EOF
chmod +x "$fakes/dpkg-query"
echo 100 >"$FAKE_FREE_FILE"
set +e
said=$(XDG_CACHE_HOME=$work/five make -s -C "$devinor_root" windows-packages 2>&1)
status=$?
set -e
[[ $status != 0 && $said == *"only 100 MB free"* && $said != *toolchain* ]] ||
  fail "make windows went on past the script's failure (status $status): $said"
echo "build_qt_windows_test: apt left alone, one build at a time, full disks said"
