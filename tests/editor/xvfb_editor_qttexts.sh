#!/usr/bin/env bash
# The real cavedraft2 under Xvfb: Qt's own texts in its open dialog follow
# the Language menu. The dialog is opened in English, in Russian and in
# English again; its buttons (Qt's "Open" and "Cancel") must read otherwise
# in Russian ("Открыть", "Отмена") and the same again in English.
# Usage: xvfb_editor_qttexts.sh <cavedraft2> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 work=$2
  rm -rf "$work"
  mkdir -p "$work/levels"
  cp "$exe" "$work/cavedraft2"
  rerun_in_xvfb 80 1024x768 "$work"; exit
fi

work=$2
export XDG_CONFIG_HOME="$work/config"   # Qt's file dialog keeps its history there
. "$(dirname "$0")/xvfb_editor_lib.sh"

start_editor

# Levels -> Load level...: the dialog titled $1 is saved as $2.png, then closed.
open_dialog() {
  menu 20
  xdotool key Down Down Return
  did=$(find_window "^$1\$")
  [ -n "$did" ] || fail "the dialog '$1' did not open"
  sleep 0.6
  import -window "$did" "$work/$2.png"
  xdotool key Escape
  sleep 0.4
  xdotool search --onlyvisible --name "^$1\$" >/dev/null && fail "Esc did not close the dialog '$1'"
  return 0
}
# The inside of the dialog's two buttons, "Open" and "Cancel": they stand at
# the bottom, 218 pixels from the right edge (the preview pane's column).
buttons() {
  local size w h
  size=$(identify -format '%w %h' "$work/$1.png")
  w=${size% *} h=${size#* }
  echo "72x60+$((w - 292))+$((h - 66))"
}

open_dialog 'Open game level' english
menu 70                          # Language -> Russian
xdotool key Down Down Return
sleep 0.3
open_dialog 'Открытие игрового уровня' russian
menu 70                          # Язык -> English
xdotool key Down Return
sleep 0.3
open_dialog 'Open game level' english_again

[ "$(buttons english)" = "$(buttons english_again)" ] || fail "the English dialogs differ in size"
same_crop "$work/english.png" "$(buttons english)" "$work/english_again.png" "$(buttons english_again)" ||
  fail "the buttons read otherwise after switching back to English"
same_crop "$work/english.png" "$(buttons english)" "$work/russian.png" "$(buttons russian)" &&
  fail "the buttons read the same in Russian"
log "ok"
