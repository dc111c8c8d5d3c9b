#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, judged by what it leaves — files, registry, shortcuts —
# never by Wine's exit status alone (an installer that never ran can still "return 0"):
# - /S installs silently for the current user, with no administrator rights: the game in
#   %LOCALAPPDATA%\Programs\Devinor, a Start menu shortcut, an entry in the user's list of
#   installed programs with its name, version, publisher, icon and size; the shortcut starts
#   the game;
# - while the game runs, the uninstaller stops with a non-zero status and removes nothing;
# - an upgrade without /D= goes where the previous install is (an older version, built here
#   from the same script, installed into C:\Jeux\Devinor), removes what that version installed
#   and this one does not, and keeps a player's own file; installing elsewhere with /D=
#   removes the previous install, leaving one entry and one shortcut;
# - a folder holding other files is refused, with a non-zero status and the reason on
#   standard error, and nothing is installed into it;
# - /AllUsers installs into Program Files, with the computer's entry and an all-users
#   shortcut, leaving the user's install alone; its uninstaller, run without /AllUsers,
#   removes the computer's install and nothing of the user's;
# - the uninstaller, silent too, removes every file, folder, shortcut and registry entry the
#   installer made.
# Usage: windows_installer_test.sh SETUP.EXE SOURCE_DIR WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

gone() { ! visible_game_window; }

# An older version's installer, from the same script: a game folder of four files, two of which
# the current version does not have (one in a folder of its own).
older_installer() {
  local source=$1 stage=$HOME/older/stage
  mkdir -p "$stage/plugins/retired"
  echo "older game" >"$stage/devinor.exe"
  cp "$source/LICENSE" "$stage/LICENSE.txt"
  echo "retired" >"$stage/retired.dll"
  echo "retired" >"$stage/plugins/retired/retired.dll"
  cmake -DSTAGE="$stage" -DOUTPUT="$HOME/older/files.nsh" -P "$source/cmake/windows-installer-files.cmake"
  makensis -V1 -INPUTCHARSET UTF8 -DVERSION=0.0.1 -DSTAGE="$stage" -DFILES="$HOME/older/files.nsh" \
    -DOUTFILE="$HOME/older/devinor-0.0.1-setup.exe" -DICON="$source/data/icons/devinor.ico" \
    "$source/data/windows/devinor.nsi" >/dev/null || fail "the older version's installer did not build"
  echo "$HOME/older/devinor-0.0.1-setup.exe"
}

on_display() {
  local setup=$1 source=$2 version older prefix wineserver drive user_dir folder shortcut target window
  local starter file status machine_folder machine_shortcut errors
  shift 2
  local wine=("$@")

  [[ -f $setup ]] || fail "no installer at $setup (make windows builds it)"
  version=$(basename "$setup" | sed -E 's/^devinor-(.*)-setup\.exe$/\1/')
  older=$(older_installer "$source")

  "${wine[@]}" "$setup" /S
  prefix=$HOME/.wine
  drive=$prefix/drive_c
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  # Every Windows process of the prefix ended, and the registry written out.
  # Without TMPDIR, as tests/support/wine.sh runs Wine: Wine 10 aborts at its start with it.
  settle() { WINEPREFIX=$prefix env -u TMPDIR "$wineserver" --wait; }
  settle
  user_dir=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
  folder=$user_dir/AppData/Local/Programs/Devinor
  shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Devinor.lnk"
  machine_folder="$drive/Program Files/Devinor"
  machine_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Devinor.lnk"

  # entry user|machine: the game's entry in that list of installed programs, one value a line.
  entry() {
    local file=$prefix/user.reg key='[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Devinor]'
    [[ $1 == user ]] || file=$prefix/system.reg
    awk -v key="$key" 'index($0, key) == 1 { on = 1; next } /^\[/ { on = 0 } on && /^"/' "$file"
  }
  # The folder an entry names, as Windows writes it (backslashes doubled in the file).
  location() { entry "$1" | sed -n 's/^"InstallLocation"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g'; }
  # The program a shortcut starts. Wine 8 cannot open a shortcut itself ("no application
  # associated"): its target is read from it.
  shortcut_target() { strings "$1" | grep -m1 -iE '^C:.*\\devinor\.exe$' || true; }
  # The C: path of a file of the prefix's drive: the uninstaller is run by it, as Windows runs it
  # from the entry (run by its Z: path, it would not know its entry's folder for its own).
  c_path() {
    local path=${1#"$drive"}
    printf 'C:%s' "${path//\//\\}"
  }
  uninstall() { "${wine[@]}" "$(c_path "$1")/uninstall.exe" /S "${@:2}"; }
  installed() {
    for file in devinor.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll qt.conf \
      libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll LICENSE.txt \
      plugins/platforms/qwindows.dll plugins/styles/qmodernwindowsstyle.dll translations/qtbase_fr.qm; do
      [[ -f $1/$file ]] || fail "not installed in $1: $file"
    done
  }
  # A game file or folder of any version left in the folder.
  no_game_left() {
    local left
    left=$(cd "$1" 2>/dev/null && find . -mindepth 1 ! -name notes.txt | head -n5 | tr '\n' ' ')
    [[ -z $left ]] || fail "$2 left in $1: $left"
  }

  # --- A user's install.
  entry user | grep -q . || fail "the installer wrote no entry in the list of installed programs"
  installed "$folder"
  [[ -f $shortcut ]] || fail "no Start menu shortcut"
  entry user | grep -qx '"DisplayName"="Devinor"' || fail "the entry has no name: $(entry user)"
  entry user | grep -qx "\"DisplayVersion\"=\"$version\"" || fail "the entry has not version $version"
  entry user | grep -qx '"Publisher"="The Devinor developers"' || fail "the entry has no publisher"
  entry user | grep -q '^"DisplayIcon"=".*devinor.exe,0"$' || fail "the entry has no icon"
  entry user | grep -qE '^"EstimatedSize"=dword:0000[0-9a-f]{4}$' || fail "the entry has no size"
  entry user | grep -q '^"UninstallString"=".*uninstall.exe\\""$' || fail "the entry has no uninstaller"
  [[ -z $(entry machine) ]] || fail "a user's install wrote to the machine's list"

  # --- The shortcut starts the game; while it runs, the uninstaller removes nothing.
  target=$(shortcut_target "$shortcut")
  [[ $target == *'\AppData\Local\Programs\Devinor\devinor.exe' ]] ||
    fail "the shortcut does not start the installed game: '$target'"
  "${wine[@]}" "$target" &
  starter=$!
  wait_for 30 visible_game_window || fail "the shortcut did not start the game"
  # Run in place (_?=), the uninstaller is waited for and gives its status.
  status=0
  uninstall "$folder" "_?=$(c_path "$folder")" || status=$?
  [[ $status != 0 ]] || fail "the uninstaller ended with status 0 while the game ran"
  installed "$folder"
  [[ -f $shortcut ]] || fail "the uninstaller removed the shortcut while the game ran"
  entry user | grep -q . || fail "the uninstaller removed the entry while the game ran"
  window=$(visible_game_window) || fail "the game started from the shortcut shows no window"
  give_keyboard "$window" || fail "the game started from the shortcut could not take the keyboard"
  xdotool key --clearmodifiers alt+F4
  wait_for 30 gone || fail "the game started from the shortcut did not end on Alt+F4"
  wait "$starter" || fail "the game started from the shortcut did not end with status 0"

  # The uninstaller runs from a copy of itself in the temporary folder, and returns at once.
  uninstall "$folder"
  settle
  [[ ! -e $folder ]] || fail "the uninstaller left $(find "$folder" | tr '\n' ' ')"
  [[ ! -e $shortcut ]] || fail "the uninstaller left the shortcut"
  [[ -z $(entry user) ]] || fail "the uninstaller left the entry"

  # --- An upgrade goes where the previous version is, and removes what this one dropped.
  "${wine[@]}" "$older" /S '/D=C:\Jeux\Devinor'
  settle
  [[ -f $drive/Jeux/Devinor/retired.dll && $(location user) == 'C:\Jeux\Devinor' ]] ||
    fail "the older version did not install into C:\\Jeux\\Devinor"
  echo "a player's notes" >"$drive/Jeux/Devinor/notes.txt"
  "${wine[@]}" "$setup" /S
  settle
  installed "$drive/Jeux/Devinor"
  [[ ! -e $folder ]] || fail "the upgrade installed a second copy in $folder"
  [[ ! -e $drive/Jeux/Devinor/retired.dll && ! -e $drive/Jeux/Devinor/plugins/retired ]] ||
    fail "the upgrade left what the older version installed and this one does not"
  [[ $(cat "$drive/Jeux/Devinor/notes.txt") == "a player's notes" ]] || fail "the upgrade lost a player's own file"
  [[ $(location user) == 'C:\Jeux\Devinor' ]] || fail "the entry names $(location user), not C:\\Jeux\\Devinor"
  entry user | grep -qx "\"DisplayVersion\"=\"$version\"" || fail "the upgraded entry has not version $version"
  [[ $(shortcut_target "$shortcut") == 'C:\Jeux\Devinor\devinor.exe' ]] ||
    fail "the shortcut starts '$(shortcut_target "$shortcut")'"

  # --- Installed elsewhere, the previous install goes: one entry, one shortcut.
  "${wine[@]}" "$setup" /S '/D=C:\Ailleurs\Devinor'
  settle
  installed "$drive/Ailleurs/Devinor"
  no_game_left "$drive/Jeux/Devinor" "the move"
  [[ -f $drive/Jeux/Devinor/notes.txt ]] || fail "the move lost a player's own file"
  [[ $(location user) == 'C:\Ailleurs\Devinor' ]] || fail "the entry names $(location user), not C:\\Ailleurs\\Devinor"
  [[ $(shortcut_target "$shortcut") == 'C:\Ailleurs\Devinor\devinor.exe' ]] ||
    fail "the shortcut starts '$(shortcut_target "$shortcut")'"

  # --- A folder of other files is refused, and says why.
  mkdir -p "$drive/Outils"
  echo "another program" >"$drive/Outils/outil.exe"
  echo "another program's" >"$drive/Outils/uninstall.exe"
  status=0
  errors=$("${wine[@]}" "$setup" /S '/D=C:\Outils' 2>&1 >/dev/null) || status=$?
  settle
  [[ $status != 0 ]] || fail "installing into a folder of other files ended with status 0"
  grep -q 'Outils contient déjà d' <<<"$errors" || fail "the refusal gave no reason on standard error: '$errors'"
  [[ $(cat "$drive/Outils/uninstall.exe") == "another program's" && ! -e $drive/Outils/devinor.exe ]] ||
    fail "the refused folder was written to: $(find "$drive/Outils" | tr '\n' ' ')"
  [[ $(location user) == 'C:\Ailleurs\Devinor' ]] || fail "the refusal changed the entry: $(location user)"

  # --- For all users: Program Files, the computer's entry and shortcut, the user's left alone.
  "${wine[@]}" "$setup" /S /AllUsers
  settle
  installed "$machine_folder"
  [[ $(location machine) == 'C:\Program Files\Devinor' ]] ||
    fail "the computer's entry names '$(location machine)', not C:\\Program Files\\Devinor"
  [[ $(shortcut_target "$machine_shortcut") == 'C:\Program Files\Devinor\devinor.exe' ]] ||
    fail "no all-users shortcut to the game in Program Files"
  installed "$drive/Ailleurs/Devinor"
  [[ $(location user) == 'C:\Ailleurs\Devinor' ]] || fail "the install for all users changed the user's entry"

  # Its uninstaller, run without /AllUsers, removes the computer's install and only that.
  uninstall "$machine_folder"
  settle
  [[ ! -e $machine_folder ]] || fail "the computer's uninstaller left $(find "$machine_folder" | tr '\n' ' ')"
  [[ ! -e $machine_shortcut ]] || fail "the computer's uninstaller left the all-users shortcut"
  [[ -z $(entry machine) ]] || fail "the computer's uninstaller left the computer's entry"
  installed "$drive/Ailleurs/Devinor"
  [[ $(location user) == 'C:\Ailleurs\Devinor' && -f $shortcut ]] ||
    fail "the computer's uninstaller removed the user's entry or shortcut"

  # --- The user's uninstaller leaves nothing but the player's own file.
  uninstall "$drive/Ailleurs/Devinor"
  settle
  [[ ! -e $drive/Ailleurs/Devinor ]] || fail "the uninstaller left $(find "$drive/Ailleurs/Devinor" | tr '\n' ' ')"
  [[ ! -e $shortcut && -z $(entry user) ]] || fail "the uninstaller left the shortcut or the entry"
  [[ -f $drive/Jeux/Devinor/notes.txt ]] || fail "a player's own file is gone"
}

main() {
  on_xvfb on_display "$@"
  echo "windows_installer_test: installed, upgraded in place, moved, refused a foreign folder," \
    "installed for all users, kept a running game's files, uninstalled without a trace"
}

run_script "$@"
