#!/usr/bin/env bash
# The real cavedraft2 under Xvfb (1024 x 768) with the editing tools: a fast
# drag across 50 columns (one pointer jump) paints all 50 cells in the saved
# file; Ctrl+Z then Save level gives the file from before the drag byte for
# byte; a fill of the inside with diamonds (keys 3, B) then passes the level check
# on saving. tarnholt-replay reads the saved files back.
# Usage: xvfb_editortools.sh <cavedraft2> <tarnholt-replay> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 replay=$2 work=$3
  rm -rf "$work"
  mkdir -p "$work/levels"
  cp "$exe" "$work/cavedraft2"   # the program folder with its own levels/
  rerun_in_xvfb 80 1024x768 "$work" "$replay"; exit
fi

work=$2 replay=$3
. "$(dirname "$0")/xvfb_editor_lib.sh"

start_editor
level=$work/levels/level1.bmp

# Keys to the editor window.
press_keys() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; sleep 0.1; xdotool key --delay 150 "$@"; sleep 0.2; }
# The "Levels" menu's item N (1 New level ... 4 Save level as), by keys;
# disabled items are skipped.
levels_item() {
  xdotool mousemove "$((left + 20))" "$((Y + menubar / 2))" click 1
  sleep 0.4
  local keys=()
  for _ in $(seq 1 "$1"); do keys+=(Down); done
  xdotool key --delay 100 "${keys[@]}" Return
}
# Waits until the file changes from its checksum $2 (or appears).
wait_written() {
  for _ in $(seq 1 50); do
    [ -f "$1" ] && [ "$(md5sum <"$1")" != "$2" ] && return 0
    sleep 0.1
  done
  fail "$1 was not written"
}
# Row $2 of the kind block of the replay tool's dump of file $1.
kind_row() { { "$replay" "$1" || true; } | sed -n '/^kind$/,/^motion$/p' | sed -n "$(($2 + 2))p"; }

# A player and a diamond, saved under the proposed name: the file before the drag.
clickat $(cell 3 3)              # the player tool is selected at start
press_keys 3                     # the diamond tool
clickat $(cell 3 5)
levels_item 3                    # Save level as... (Save level is disabled)
[ -n "$(find_window '^Save game level$')" ] || fail "the save dialog did not open"
sleep 0.5
xdotool key Return
wait_written "$level" none
sleep 0.3
cp "$level" "$work/before.bmp"

# The fast drag: the button goes down on column 5, the pointer jumps to
# column 54 in one motion event, the button comes up.
press_keys 4                     # the stone tool
at $(cell 5 20); sleep 0.1
xdotool mousedown 1; sleep 0.1
at $(cell 54 20); sleep 0.1
xdotool mouseup 1; sleep 0.2
import -window "$wid" "$work/dragged.png"
sum=$(md5sum <"$level")
levels_item 3                    # Save level, enabled now
wait_written "$level" "$sum"
row=$(kind_row "$level" 20)
log "row 20 after the drag: $row"
[ "$row" = "#....$(printf 'o%.0s' $(seq 1 50))....#" ] || fail "the drag did not paint 50 cells: $row"

# Ctrl+Z, then Save level: the file from before the drag, byte for byte.
press_keys ctrl+z
sum=$(md5sum <"$level")
levels_item 3
wait_written "$level" "$sum"
cmp "$level" "$work/before.bmp" || fail "after Ctrl+Z the saved file differs from the one before the drag"

# Redo, then fill the inside (ground around the stones) with diamonds.
press_keys ctrl+y 3 b
clickat $(cell 30 30)
import -window "$wid" "$work/filled.png"
sum=$(md5sum <"$level")
levels_item 3                    # the level check passes: no message, the file is written
wait_written "$level" "$sum"
[ -z "$(xdotool search --onlyvisible --name '^cavedraft2$' 2>/dev/null | head -n1)" ] || fail "a message box appeared"
"$replay" "$level" >"$work/filled.txt" || [ $? -eq 1 ] || fail "tarnholt-replay refused the filled level"
diamonds=$(sed -n '/^kind$/,/^motion$/p' "$work/filled.txt" | tr -cd '*' | wc -c)
log "diamonds after the fill: $diamonds"
# 58 x 38 inside, less the player, the diamond and the 50 stones.
[ "$diamonds" -eq $((58 * 38 - 1 - 50)) ] || fail "the fill left $diamonds diamonds"
grep -qx 'player 3 3' "$work/filled.txt" || fail "the player moved"

# Levels -> Exit (the last item); nothing is modified, so it closes at once.
xdotool mousemove "$((left + 20))" "$((Y + menubar / 2))" click 1
sleep 0.4
xdotool key Up Return
wait_end "Exit did not end the program"
log "ok"
