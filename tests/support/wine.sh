#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, in a Wine prefix of the test's own.
# Usage: wine.sh --template FOLDER [--dll-dir DIR]... [--] PROGRAM.exe [ARG...]
#
# - The prefix is $HOME/.wine: inside the test's sandbox, a home of its own, kept from one run
#   to the next within the test. It starts as a copy of a
#   template prefix made once per build folder (FOLDER), under a lock, by the first test that
#   needs it: Wine's own start-up (some 20 seconds) is paid once, not by every test. The files of
#   the Windows folder are linked, not copied, where the file system allows it; the registry,
#   the only part a test writes, is always a copy.
# - The template maps the Windows fonts the program asks for to Debian's Liberation faces, which
#   have the same metrics: Arial, Courier New, Times New Roman, and Microsoft Sans Serif.
# - The folders named by --dll-dir (Qt's, mingw-w64's run-time) are on the program's PATH
#   (WINEPATH).
# - Wine hands a Windows program none of the QT_* variables of its environment; they are
#   written into the prefix's user environment (HKCU\Environment) instead, where the program
#   finds them. The
#   offscreen platform reads its fonts from Debian's Liberation folder.
set -euo pipefail

template=
dll_dirs=()
while (($#)); do
  case $1 in
    --template) template=$2; shift 2 ;;
    --dll-dir) dll_dirs+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[[ -n $template && $# -ge 1 ]] || { echo "usage: wine.sh --template FOLDER [--dll-dir DIR]... PROGRAM [ARG...]" >&2; exit 2; }

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
# Wine 10 (Debian 13) aborts as it starts, in its loader ("free(): invalid pointer"), whenever
# TMPDIR is set, whatever folder it names. Wine keeps its server's socket in /tmp of its own
# accord, and a Windows program's temporary folder is the prefix's: TMPDIR serves it nothing.
unset TMPDIR
# No .NET nor HTML engine: Wine would otherwise offer to download them. No USB bus driver: in
# Wine 8 its libusb thread can outlive winedevice.exe's first thread, and the process then
# never ends (the sandbox ends it, see sandbox.sh). Overrides the caller sets (a test's
# stand-in DLL for one program) come after, and win for their DLLs.
export WINEDLLOVERRIDES="mscoree,mshtml=;wineusb.sys=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Windows' own path form of a Linux path: Wine maps the root to drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

make_template() {
  local prefix=$template/prefix
  rm -rf "$prefix"
  WINEPREFIX=$prefix "$wine" wineboot --init >/dev/null 2>&1
  local key='HKCU\Software\Wine\Fonts\Replacements' face
  for face in "Arial:Liberation Sans" "Courier New:Liberation Mono" \
    "Times New Roman:Liberation Serif" "Microsoft Sans Serif:Liberation Sans"; do
    WINEPREFIX=$prefix "$wine" reg add "$key" /v "${face%%:*}" /d "${face#*:}" /f >/dev/null 2>&1
  done
  WINEPREFIX=$prefix "$wineserver" --wait
  touch "$template/ready"
}

mkdir -p "$template"
(
  flock 9
  [[ -f $template/ready ]] || make_template
) 9>"$template/lock"

export WINEPREFIX=$HOME/.wine
if [[ ! -f $WINEPREFIX/.devinor-copy ]]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  for entry in "$template/prefix"/* "$template/prefix"/.[!.]*; do
    [[ -e $entry || -L $entry ]] || continue
    if [[ ${entry##*/} == drive_c ]]; then
      cp -al "$entry" "$WINEPREFIX/" 2>/dev/null || { rm -rf "$WINEPREFIX/drive_c" && cp -a "$entry" "$WINEPREFIX/"; }
    else
      cp -a "$entry" "$WINEPREFIX/"
    fi
  done
  # The user's folders are the test's own, never shared through links.
  rm -rf "$WINEPREFIX/drive_c/users"
  cp -a "$template/prefix/drive_c/users" "$WINEPREFIX/drive_c/users"
  touch "$WINEPREFIX/.devinor-copy"
fi

# QT_* variables, and the offscreen platform's fonts, into the user environment.
fonts=/usr/share/fonts/truetype/liberation
entries=$(printf '"QT_QPA_FONTDIR"="%s"\n' "$(windows_path "$fonts" | sed 's/\\/\\\\/g')")
while IFS='=' read -r name value; do
  [[ $name == QT_* ]] || continue
  value=${value//\\/\\\\}
  entries+=$(printf '\n"%s"="%s"' "$name" "${value//\"/\\\"}")
done < <(env)
# A wineserver still up from an earlier run of the test holds the registry in memory: when the
# entries change, it is let go first, as it writes the registry out when it ends.
if [[ ! -f $WINEPREFIX/.devinor-environment || $entries != "$(cat "$WINEPREFIX/.devinor-environment")" ]]; then
  "$wineserver" --wait 2>/dev/null || true
  ENTRIES=$entries awk '
    /^\[/ { environment = /^\[Environment\]/ }
    environment && /^"QT_[^"]*"=/ { next }
    { print }
    /^\[Environment\]/ { print ENVIRON["ENTRIES"] }' "$WINEPREFIX/user.reg" >"$WINEPREFIX/user.reg.new"
  mv "$WINEPREFIX/user.reg.new" "$WINEPREFIX/user.reg"
  printf '%s' "$entries" >"$WINEPREFIX/.devinor-environment"
fi

WINEPATH=
for dir in "${dll_dirs[@]}"; do WINEPATH+="$(windows_path "$dir");"; done
export WINEPATH

# The wineserver outlives the program by a few seconds, so that the test's next Windows program
# starts at once; the sandbox ends it with the test.
exec "$wine" "$@"
