#!/usr/bin/env bash
# The real cavedraft2 under Xvfb (1024 x 768) on a 4-bit level whose palette
# holds five colours padded to 16 entries (made by ImageMagick): a fast
# stroke of yellow enemies (a colour the palette lacks) out past the right
# edge and back along another row paints both rows to column 58; Ctrl+Z
# then Save level gives the loaded file byte for byte, its palette too. On a
# level whose 16 entries are all used and lack yellow, a yellow press held
# down brings the refusal message while the button is down; the release
# goes to the message, and Ctrl+Z still takes back the stroke before it.
# Usage: xvfb_editoredge.sh <cavedraft2> <tarnholt-replay> <work folder>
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

level=$work/levels/level1.bmp
five_colour_level "$level"
cp "$level" "$work/loaded.bmp"

start_editor

press_keys() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; sleep 0.1; xdotool key --delay 150 "$@"; sleep 0.2; }
# Levels -> Save level (the third item once a file is loaded). A save
# writes a new file in the old one's place, so its inode tells it was written.
save_level() {
  local inode
  inode=$(stat -c %i "$level")
  menu 20
  xdotool key Down Down Down Return
  for _ in $(seq 1 50); do
    [ -f "$level" ] && [ "$(stat -c %i "$level")" != "$inode" ] && { sleep 0.2; return 0; }
    sleep 0.1
  done
  return 1
}
# Row $1 of the kind block of the replay tool's dump of the level.
kind_row() { { "$replay" "$level" || true; } | sed -n '/^kind$/,/^motion$/p' | sed -n "$(($1 + 2))p"; }

# Levels -> Load level..., the file $1 typed into the dialog.
load_level() {
  menu 20
  xdotool key Down Down Return
  did=$(find_window '^Open game level$')
  [ -n "$did" ] || fail "the open dialog did not open"
  sleep 0.5
  xdotool type "$1"
  xdotool key Return
  sleep 0.8
}
load_level level1

# The fast stroke: pressed on (10, 20), one jump to (40, 20), past the
# right edge over the tools, down, and back in along row 24 to (10, 24).
press_keys 9                    # the yellow enemy: yellow is not in the palette
at $(cell 10 20); sleep 0.1
xdotool mousedown 1; sleep 0.1
for p in "40 20" "66 20" "66 24" "40 24" "10 24"; do
  at $(cell $p); sleep 0.1
done
xdotool mouseup 1; sleep 0.3
import -window "$wid" "$work/stroke.png"
[ -z "$(xdotool search --onlyvisible --name '^cavedraft2$' 2>/dev/null | head -n1)" ] || fail "a message box appeared"
save_level || fail "Save level wrote nothing"
expected="#.........$(printf 'Y%.0s' $(seq 10 58))#"
for y in 20 24; do
  row=$(kind_row "$y")
  log "row $y: $row"
  [ "$row" = "$expected" ] || fail "row $y does not reach column 58: $row"
done
cmp -s "$level" "$work/loaded.bmp" && fail "the stroke changed nothing in the file"

# Ctrl+Z, Save level: the loaded file, byte for byte.
press_keys ctrl+z
save_level || fail "Save level after Ctrl+Z wrote nothing"
sleep 0.2
cmp "$level" "$work/loaded.bmp" || fail "after Ctrl+Z the saved file differs from the one loaded"

# Sixteen colours, every entry used, no yellow: ring, ground, player,
# diamond and a row of the twelve others.
{
  echo "P3 60 40 255"
  others=("0 0 0" "0 128 0" "128 128 0" "0 0 128" "128 0 128" "0 128 128" "192 192 192" "128 128 128"
          "255 0 255" "0 255 255" "255 255 255" "100 50 200")
  for y in $(seq 0 39); do
    for x in $(seq 0 59); do
      if [ "$x" = 0 ] || [ "$x" = 59 ] || [ "$y" = 0 ] || [ "$y" = 39 ]; then echo "255 0 0"
      elif [ "$x,$y" = "5,5" ]; then echo "0 255 0"
      elif [ "$x,$y" = "7,5" ]; then echo "0 0 255"
      elif [ "$y" = 30 ] && [ "$x" -le 12 ]; then echo "${others[$((x - 1))]}"
      else echo "128 0 0"; fi
    done
  done
} >"$work/full.ppm"
level=$work/levels/level2.bmp
convert "$work/full.ppm" -type Palette -compress None "BMP3:$level"
cp "$level" "$work/full.bmp"
load_level level2
press_keys 4                    # a stone: gray is in the palette
clickat $(cell 10 10)
press_keys 9                    # the yellow enemy: no room for yellow
at $(cell 12 10); sleep 0.1
xdotool mousedown 1
mid=""
for _ in $(seq 1 30); do
  mid=$(xdotool search --onlyvisible --name '^cavedraft2$' 2>/dev/null | head -n1 || true)
  [ -n "$mid" ] && break
  sleep 0.1
done
[ -n "$mid" ] || fail "no refusal message while the button is down"
import -window root "$work/refused.png"
xdotool mouseup 1; sleep 0.3
xdotool windowfocus --sync "$mid" 2>/dev/null || true
xdotool key Return; sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^cavedraft2$' 2>/dev/null | head -n1)" ] || fail "the message stayed open"
press_keys ctrl+z               # takes back the stone: the refused stroke left no step open
save_level || fail "Save level of the full-palette level wrote nothing"
cmp "$level" "$work/full.bmp" || fail "after the refusal Ctrl+Z did not take back the stone"

# Levels -> Exit: saved, so it closes at once.
menu 20
xdotool key Up Return
wait_end "Exit did not end the program"
log "ok"
