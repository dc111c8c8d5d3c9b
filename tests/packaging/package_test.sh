#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The installed tree holds the program and everything the desktop needs, the desktop entry and
# the metainfo pass their validators, and the Debian package unpacks to that same tree.
set -euo pipefail
build=$1
app_id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Each step says when it starts, so that a run cut short by its time limit names the step it
# was in.
step() { echo "package test, at ${SECONDS} s: $*" >&2; }

step "installing"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
expected="usr/games/devinor
usr/share/applications/$app_id.desktop
usr/share/doc/devinor/changelog.gz
usr/share/doc/devinor/copyright
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/16x16/apps/$app_id.png
usr/share/icons/hicolor/24x24/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/man/fr/man6/devinor.6.gz
usr/share/man/man6/devinor.6.gz
usr/share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$work/installed" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ] || fail "installed tree differs:
$installed"

step "validating the desktop entry and the metainfo"
desktop-file-validate "$work/installed/usr/share/applications/$app_id.desktop" || fail "desktop entry"
grep -qx "Categories=Game;LogicGame;" "$work/installed/usr/share/applications/$app_id.desktop" || fail "categories"
grep -qx "StartupWMClass=devinor" "$work/installed/usr/share/applications/$app_id.desktop" || fail "window class"
appstreamcli validate --pedantic --no-net "$work/installed/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$version\"" "$work/installed/usr/share/metainfo/$app_id.metainfo.xml" || fail "release version"
[ "$(file -b --mime-type "$work/installed/usr/share/icons/hicolor/48x48/apps/$app_id.png")" = image/png ] || fail "48x48 icon"
file -b "$work/installed/usr/share/icons/hicolor/48x48/apps/$app_id.png" | grep -q "48 x 48" || fail "48x48 icon size"

step "making the package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb="$work/package/devinor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work/package")"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "dependencies: $(dpkg-deb -f "$deb" Depends)"
# Built on Qt's private API, bound to the exact Qt: each ABI the build names.
IFS=, read -ra abis <"$build/qt-private-abi"
for abi in "${abis[@]}"; do
  abi=${abi# }
  [[ -z $abi ]] || dpkg-deb -f "$deb" Depends | grep -qF "$abi" ||
    fail "dependencies without $abi: $(dpkg-deb -f "$deb" Depends)"
done
for p in qt6-wayland qt6-gtk-platformtheme qt6-translations-l10n; do
  dpkg-deb -f "$deb" Recommends | grep -q "$p" || fail "recommends no $p: $(dpkg-deb -f "$deb" Recommends)"
done

# What Debian's own checker says: no error and no warning, pedantic tags included.
step "lintian"
tags=$(lintian --pedantic -I -E --no-tag-display-limit "$deb" 2>&1 || true)
printf '%s\n' "$tags" | grep -E '^[EW]: ' && fail "lintian:
$tags"
printf '%s\n' "$tags" | grep -E '^[IPX]: ' || true
step "unpacking"
dpkg-deb -x "$deb" "$work/unpacked"
unpacked=$(cd "$work/unpacked" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$unpacked" = "$installed" ] || fail "package tree differs from the installed tree:
$unpacked"
echo "package test passed in ${SECONDS} s"
