#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# What a Windows screen reader is told through a whole game, under Wine: the game as the zip
# gives it, with a stand-in UI Automation core (tests/support/standins/uiarecorder.cpp) in the test
# prefix's system32, loaded by the game's process alone, which records every event the game
# raises. After one look at the window from outside (tests/support/standins/uiapoke.cpp), as a screen
# reader's first, the game is played by real keys as the Orca test plays it on Linux:
# - each notification, in order and nothing else: its words, on the control it is news of, an
#   outcome heard whole (ImportantAll) or a colour echo after what is being said (All); a
#   control taking the focus again raises none;
# - what is read when a control takes the focus: its name, value, description and group; each
#   message box, when its OK button takes the focus, with its text readable in its window.
# Usage: windows_screenreader_test.sh ZIP RECORDER_DLL POKE_EXE WINE...
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"

tab=$'\t'
record=
# What each notification must be, in order: ACTIVITY, KIND, PROCESSING, and a pattern its
# words match whole.
expected=()
# The values the peg boxes show, as the player typed them.
boxes=(1 1 1 1 1 1)
colours=("" "orange" "bleu ciel" "vert bleuté" "jaune" "bleu" "vermillon" "pourpre")

# The record's lines of one kind (notify, focus …), without the kind.
recorded() { sed -n "s/^$1$tab//p" "$record" 2>/dev/null; }

# news CONTROL outcome|echo PATTERN: a notification the next step must raise, on the control
# it is news of (Pion1 … Pion6, Valid, NewPlay, or a message box as it opens), as Qt raises an
# announcement: of the kind
# Other with no activity, an outcome heard whole (ImportantAll), a colour echo after what is
# being said (All).
declare -A read_as=([Valid]="Validation${tab}button" [NewPlay]="Nouvelle partie${tab}button"
  [message]="devinor${tab}window")
for k in 1 2 3 4 5 6; do read_as[Pion$k]="Pion $k${tab}spinner"; done
news() {
  local processing=0
  if [[ $2 == echo ]]; then processing=2; fi
  expected+=("${read_as[$1]}${tab}kind=4${tab}processing=$processing${tab}activity=$tab$3")
}

# The notifications recorded match those expected, one for one, and none more.
notified() { (($(recorded notify | wc -l) >= ${#expected[@]})); }
check_news() {
  local title=$1 i=0 line want
  wait_for 10 notified || true
  while IFS= read -r line; do
    want=${expected[i]:-}
    [[ -n $want ]] || fail "$title: a notification more than expected: '$line'"
    # The words are matched whole, by the pattern after the last tab.
    [[ ${line%"$tab"*} == "${want%"$tab"*}" && ${line##*"$tab"} =~ ^${want##*"$tab"}$ ]] ||
      fail "$title: notification $((i + 1)) is '$line', not '$want'"
    i=$((i + 1))
  done < <(recorded notify)
  ((i == ${#expected[@]})) || fail "$title: no notification '${expected[i]}'"
}

# step TITLE KEY...: the keys typed, then every notification expected so far checked.
step() {
  local title=$1
  shift
  wine_keys "$@"
  check_news "$title"
}

# focused NAME TYPE VALUE DESCRIPTION GROUP: the last control to take the focus is read so,
# its value matching the pattern VALUE.
last_focus() { recorded focus | tail -n1; }
focus_is() {
  local name type value description group
  IFS=$tab read -r name type value description group _ < <(last_focus)
  [[ $name == "$1" && $type == "$2" && ${value#value=} =~ ^$3$ && ${description#description=} == "$4" &&
    ${group#in=} == "$5" ]]
}
focused() {
  wait_for 10 focus_is "$@" ||
    fail "the focus is read as '$(last_focus)', not as $*"
}

# dialog PATTERN: a message box has the focus on its OK button, in a window whose texts, as a
# screen reader reads them, match PATTERN; they go to dialog_texts.
dialog_is() {
  local name type window texts
  IFS=$tab read -r name type _ _ _ window texts < <(last_focus)
  dialog_texts=${texts#texts=}
  [[ $name == OK && $type == button && ${window#window=} == devinor && $dialog_texts =~ $1 ]]
}
dialog() {
  wait_for 10 dialog_is "$1" || fail "no message box reads '$1' on its OK button: '$(last_focus)'"
}

# propose PEG...: from Validation, Quitter, then each box typed over, then back to Validation;
# each box whose colour changes says its new colour.
propose() {
  local k=0 peg
  wine_keys Tab
  for peg in "$@"; do
    k=$((k + 1))
    wine_keys Tab "$peg"
    if [[ $peg != "${boxes[k - 1]}" ]]; then
      news "Pion$k" echo "Couleur ${colours[peg]}"
      boxes[k - 1]=$peg
    fi
  done
  step "a proposal typed: $*" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
}

# line NUMBER PEGS [BLACKS WHITES]: the pattern of a record line.
line() { echo "$1: ${2// /  }    ${3:-[0-6]} noir\(s\) et ${4:-[0-6]} blanc\(s\)"; }

on_display() {
  local zip=$1 recorder=$2 poke=$3 exe game status code pegs wrong i
  shift 3
  local wine=("$@")
  start_openbox

  exe=$(unpacked_game "$zip")

  # The prefix is made by the first Windows program; then the stand-in takes the place of
  # Wine's own core (whose files are links to the template's: the link goes, not the file).
  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  local system32=$HOME/.wine/drive_c/windows/system32
  rm -f "$system32/uiautomationcore.dll"
  cp "$recorder" "$system32/uiautomationcore.dll"
  record=$HOME/.wine/drive_c/uia-record.txt
  rm -f "$record"
  # A key whose only effect is news for a screen reader has taken effect once it is recorded.
  wine_keys_log=$record

  WINEDLLOVERRIDES=uiautomationcore=n "${wine[@]}" "$exe" &
  game=$!
  wait_for 30 visible_game_window || fail "the game's window did not appear"
  window=$(visible_game_window)
  xdotool windowactivate --sync "$window"
  "${wine[@]}" "$poke" Devinor || fail "the game's window did not answer a screen reader's first look"
  wait_for 10 eval '[[ -n $(recorded root) ]]' || fail "the game's UI Automation bridge gave no element"
  [[ $(recorded root) == "Devinor${tab}window" ]] || fail "the window is read as '$(recorded root)'"

  # Validation has the focus; the tab order is Validation, Quitter, Pion 1 … Pion 6, Nouvelle
  # partie, Abandon, the record.
  step "Tab, Tab to the first peg box" Tab Tab
  focused "Pion 1" spinner 1 "Couleur orange" "Votre proposition"
  news Pion1 echo "Couleur bleu ciel"
  step "Type 2" 2
  news Pion1 outcome "Refusé : un chiffre de 1 à 7\."
  step "Type a letter" a
  news Pion1 outcome "Refusé : c'est Validation qui propose les pions\."
  step "Enter in the box" Return
  news Pion1 echo "Couleur vert bleuté"
  step "Up" Up
  step "Tab to Pion 2" Tab
  focused "Pion 2" spinner 1 "Couleur orange" "Votre proposition"
  news Pion2 echo "Aucune couleur"
  step "Type 9" 9
  news Pion2 outcome "Pion 2 corrigé : 7\. Couleur pourpre\."
  step "Tab on: the box is corrected" Tab
  focused "Pion 3" spinner 1 "Couleur orange" "Votre proposition"
  boxes=(3 7 1 1 1 1)
  # Back over Pion 2, whose own description comes back silently.
  step "Shift+Tab four times, back to Validation" shift+Tab shift+Tab shift+Tab shift+Tab
  focused Validation button "" "Proposer les six pions" "Votre proposition"
  news Valid outcome "$(line 1 "3 7 1 1 1 1")"
  step "Enter: the first attempt" Return
  step "Shift+Tab to the record" shift+Tab
  focused "Historique des propositions" edit ".*" \
    "Une ligne par proposition : numéro, pions, noirs et blancs. Cette partie : 1 ligne(s), à lire avec la flèche haut." ""
  step "Shift+Tab twice to Nouvelle partie" shift+Tab shift+Tab
  news NewPlay outcome "Lignes de la partie effacées, nouveau code tiré\."
  step "Enter" Return
  news NewPlay outcome "Lignes de la partie effacées, nouveau code tiré\."
  step "Enter again" Return

  news message outcome "Il fallait trouver: ([1-7]  ){6}"
  step "Tab to Abandon, Enter" Tab Return
  dialog "Il fallait trouver: ([1-7]  ){6}"
  [[ $dialog_texts =~ Il\ fallait\ trouver:\ (([1-7]  ){6}) ]]
  read -r -a pegs <<<"${BASH_REMATCH[1]}"
  code="${pegs[*]}"
  step "Enter: the message closes" Return
  step "Tab twice to Validation" Tab Tab
  # A proposal one peg off the hidden code, thirteen times, then the fourteenth.
  read -r -a wrong <<<"$code"
  wrong[0]=$((wrong[0] % 7 + 1))
  propose "${wrong[@]}"
  for ((i = 1; i <= 13; i++)); do
    news Valid outcome "$(line "$i" "${wrong[*]}")"
    step "Enter: attempt $i" Return
  done
  news Valid outcome "$(line 14 "${wrong[*]}")"
  news message outcome "Il fallait trouver: ${code// /  }  "
  step "Enter: the fourteenth attempt" Return
  dialog "Il fallait trouver: ${code// /  }"
  news Valid outcome "$(line 14 "${wrong[*]}") Code montré ; la partie continue avec le même code\."
  step "Enter: the message closes" Return

  # shellcheck disable=SC2086 # the code's pegs, one word each
  propose $code
  news Valid outcome "$(line 15 "$code" 6 0)"
  news message outcome "Bravo!!"
  step "Enter: the winning attempt" Return
  dialog "Bravo!!"
  news Valid outcome "$(line 15 "$code" 6 0) Bravo!! Nouvelle partie : un nouveau code est tiré\."
  step "Enter: the message closes" Return

  step "Tab to Quitter" Tab
  focused Quitter button "" "Fermer le jeu" "Votre proposition"
  wine_keys Return
  status=0
  wait "$game" || status=$?
  [[ $status == 0 ]] || fail "Quitter ended the game with status $status"
  check_news "after the game"
}

main() {
  on_xvfb -s 1280x1024 on_display "$@"
  echo "windows_screenreader_test: every notification and every control's reading as expected"
}

run_script "$@"
