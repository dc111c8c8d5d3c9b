#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, judged by what it leaves, never by Wine's exit status alone
# (an installer that never ran can still "return 0"):
# - /S installs silently for the current user, with no administrator rights: the game in
#   %LOCALAPPDATA%\Programs\Devinor, a Start menu shortcut, an entry in the user's list of
#   installed programs with its name, version, publisher, icon and size;
# - the shortcut starts the game;
# - the uninstaller, silent too, removes every file, folder, shortcut and registry entry the
#   installer made.
# Usage: windows_installer_test.sh SETUP.EXE WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

gone() { ! visible_game_window; }

on_display() {
  local setup=$1 version prefix wineserver user_dir folder shortcut key target starter file window
  shift
  local wine=("$@")

  [[ -f $setup ]] || fail "no installer at $setup (make windows builds it)"
  version=$(basename "$setup" | sed -E 's/^devinor-(.*)-setup\.exe$/\1/')

  "${wine[@]}" "$setup" /S
  prefix=$HOME/.wine
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  # Every Windows process of the prefix ended, and the registry written out.
  settle() { WINEPREFIX=$prefix "$wineserver" --wait; }
  settle
  user_dir=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
  folder=$user_dir/AppData/Local/Programs/Devinor
  shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Devinor.lnk"
  key='[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Devinor]'

  entry() { awk -v key="$key" 'index($0, key) == 1 { on = 1; next } /^\[/ { on = 0 } on' "$prefix/user.reg"; }
  entry | grep -q . || fail "the installer wrote no entry in the list of installed programs"

  for file in devinor.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll qt.conf \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll LICENSE.txt \
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll translations/qtbase_fr.qm; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
  done
  [[ -f $shortcut ]] || fail "no Start menu shortcut"
  entry | grep -qx '"DisplayName"="Devinor"' || fail "the entry has no name: $(entry)"
  entry | grep -qx "\"DisplayVersion\"=\"$version\"" || fail "the entry has not version $version"
  entry | grep -qx '"Publisher"="The Devinor developers"' || fail "the entry has no publisher"
  entry | grep -q '^"DisplayIcon"=".*devinor.exe,0"$' || fail "the entry has no icon"
  entry | grep -qE '^"EstimatedSize"=dword:0000[0-9a-f]{4}$' || fail "the entry has no size"
  entry | grep -q '^"UninstallString"=".*uninstall.exe\\""$' || fail "the entry has no uninstaller"
  ! grep -q 'Uninstall\\\\Devinor\]' "$prefix/system.reg" || fail "a user's install wrote to the machine's list"

  # The shortcut starts the game. Wine 8 cannot open this shortcut itself ("no application
  # associated"): its target is read from it, checked, and started as the shortcut would.
  target=$(strings "$shortcut" | grep -m1 -iE '^C:.*\\devinor\.exe$' || true)
  [[ $target == *'\AppData\Local\Programs\Devinor\devinor.exe' ]] ||
    fail "the shortcut does not start the installed game: '$target'"
  "${wine[@]}" "$target" &
  starter=$!
  wait_for 30 visible_game_window || fail "the shortcut did not start the game"
  xdotool search --onlyvisible --name '^Devinor$' windowfocus --sync key --clearmodifiers alt+F4
  wait_for 30 gone || fail "the game started from the shortcut did not end on Alt+F4"
  wait "$starter" || fail "the game started from the shortcut did not end with status 0"

  # The uninstaller runs from a copy of itself in the temporary folder, and returns at once.
  "${wine[@]}" "$folder/uninstall.exe" /S
  settle
  [[ ! -e $folder ]] || fail "the uninstaller left $(find "$folder" | tr '\n' ' ')"
  [[ ! -e $shortcut ]] || fail "the uninstaller left the shortcut"
  ! grep -q 'Uninstall\\\\Devinor\]' "$prefix/user.reg" || fail "the uninstaller left the entry"
}

main() {
  on_xvfb on_display "$@"
  echo "windows_installer_test: installed, started from the shortcut, uninstalled without a trace"
}

run_script "$@"
