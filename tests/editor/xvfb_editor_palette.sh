#!/usr/bin/env bash
# The real cavedraft2 under Xvfb with a level whose palette holds only five
# colours (made by ImageMagick as a 4-bit palette BMP): the open dialog's
# preview pane shows the level, a yellow enemy and a stone painted into it
# are saved as such (tarnholt-replay reads them back), and in Russian, Save
# level as onto the existing name asks first and "No" keeps the file.
# Usage: xvfb_editor_palette.sh <cavedraft2> <tarnholt-replay> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 replay=$2 work=$3
  rm -rf "$work"
  mkdir -p "$work/levels"
  cp "$exe" "$work/cavedraft2"
  rerun_in_xvfb 80 1024x768 "$work" "$replay"; exit
fi

work=$2 replay=$3
. "$(dirname "$0")/xvfb_editor_lib.sh"

five_colour_level "$work/levels/level1.bmp"

start_editor

# Levels -> Load level...; the typed name shows the level in the pane.
menu 20
xdotool key Down Down Return
did=$(find_window '^Open game level$')
[ -n "$did" ] || fail "the open dialog did not open"
sleep 0.5
xdotool type level1
sleep 0.5
import -window "$did" "$work/open.png"
# The pane sits right of the file list; the level's walls and ground show there.
size=$(identify -format '%w %h' "$work/open.png")
pane="220x${size#* }+$((${size% *} - 220))+0"
convert "$work/open.png" -crop "$pane" +repage -format %c histogram:info: >"$work/pane.txt"
grep -q '#FF0000' "$work/pane.txt" || fail "the preview pane shows no wall"
grep -q '#800000' "$work/pane.txt" || fail "the preview pane shows no ground"
xdotool key Return
sleep 0.5

clickat 515 187                 # the yellow enemy: yellow is not in the palette
clickat $(cell 10 10)
clickat 555 67                  # the stone: neither is gray
clickat $(cell 12 10)
# Levels -> Save level (enabled: the file exists).
menu 20
xdotool key Down Down Down Return
sleep 0.5
"$replay" "$work/levels/level1.bmp" >"$work/dump.txt" || [ $? -eq 1 ] || fail "tarnholt-replay refused the file"
row10=$(sed -n '/^kind$/,/^motion$/p' "$work/dump.txt" | sed -n '12p')
log "row 10: $row10"
[ "${row10:10:3}" = "Y.o" ] || fail "row 10 of the saved level reads '${row10}'"
[ "$(head -c 30 "$work/levels/level1.bmp" | tail -c 2 | od -An -tu2 | tr -d ' ')" = 4 ] || fail "the file is no longer 4-bit"
before=$(md5sum <"$work/levels/level1.bmp")

# Language -> Russian; Levels -> Save level as... onto level1: asked, "No".
menu 70
xdotool key Down Down Return
sleep 0.3
menu 20
xdotool key Down Down Down Down Return
sid=$(find_window '^Сохранение игрового уровня$')
[ -n "$sid" ] || fail "the Russian save dialog did not open"
sleep 0.5
xdotool key ctrl+a
xdotool type level1
xdotool key Return
sleep 0.6
qid=$(xdotool search --onlyvisible --name '^cavedraft2$' | head -n1 || true)
[ -n "$qid" ] || fail "no question before replacing level1.bmp"
import -window root "$work/question.png"
xdotool key Escape              # "Нет"
sleep 0.4
xdotool search --onlyvisible --name '^Сохранение игрового уровня$' >/dev/null || fail "No closed the save dialog"
xdotool key Escape
sleep 0.4
[ "$(md5sum <"$work/levels/level1.bmp")" = "$before" ] || fail "No replaced the file"

# Levels -> Exit: nothing is modified, so it closes at once.
menu 20
xdotool key Up Return
wait_end "Exit did not end the program"
log "ok"
