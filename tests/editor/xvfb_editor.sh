#!/usr/bin/env bash
# Starts the real cavedraft2 under Xvfb (1024 x 768): paints a player and a
# diamond with the mouse, saves through the real "Save level as" dialog under
# the proposed name, checks the window's screenshot, has tarnholt-replay read
# the saved file back (and win it with three moves), and leaves through Exit.
# Usage: xvfb_editor.sh <cavedraft2> <tarnholt-replay> <work folder>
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
log "window $wid at $X,$Y, ${WIDTH}x${HEIGHT}, menu bar $menubar pixels"

clickat 515 27                  # the player tool
clickat $(cell 10 10)
clickat 515 67                  # the diamond tool
# A short drag with the right button: two diamonds.
at $(cell 12 10); xdotool mousedown 3; sleep 0.1
at $(cell 12 11); sleep 0.1; xdotool mouseup 3; sleep 0.2

import -window "$wid" "$work/painted.png"

# Levels -> Save level as... (Save level is disabled and skipped).
xdotool mousemove "$((left + 20))" "$((Y + menubar / 2))" click 1
sleep 0.4
xdotool key Down Down Down Return
[ -n "$(find_window '^Save game level$')" ] || fail "the save dialog did not open"
sleep 0.5
xdotool key Return               # the proposed name, level1
for _ in $(seq 1 50); do
  [ -f "$work/levels/level1.bmp" ] && break
  sleep 0.1
done
[ -f "$work/levels/level1.bmp" ] || fail "levels/level1.bmp was not written"
sleep 0.3
title=$(xdotool getwindowname "$wid")
log "caption: $title"
[ "$title" = "Level editor 2.0 - [$work/levels/level1.bmp]" ] || fail "caption after saving: $title"

# The screenshot shows the tools and the painted cells.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
block() { convert "$work/painted.png" -crop "8x8+$((8 + $1 * 8))+$((menubar + 8 + $2 * 8))" +repage rgb:- | md5sum; }
tools=$(colours "$work/painted.png" "80x240+496+$((menubar + 8))")
log "tool area colours: $tools"
[ "$tools" -ge 12 ] || fail "no tool pictures on the screenshot"
ground=$(block 11 10)
playercell=$(block 10 10)
diamondcell=$(block 12 10)
[ "$playercell" != "$ground" ] || fail "the painted player does not show"
[ "$diamondcell" != "$ground" ] && [ "$diamondcell" != "$playercell" ] || fail "the painted diamond does not show"
[ "$(block 12 11)" = "$diamondcell" ] || fail "the dragged diamond does not show"

# The game's replay tool reads the level back with the cells in place, and
# three moves collect the two diamonds.
"$replay" "$work/levels/level1.bmp" >"$work/dump.txt" || [ $? -eq 1 ] || fail "tarnholt-replay refused the file"
row10=$(sed -n '/^kind$/,/^motion$/p' "$work/dump.txt" | sed -n '12p')
row11=$(sed -n '/^kind$/,/^motion$/p' "$work/dump.txt" | sed -n '13p')
log "row 10: $row10"
[ "${row10:10:3}" = "@.*" ] || fail "row 10 of the saved level reads '${row10}'"
[ "${row11:12:1}" = "*" ] || fail "row 11 of the saved level reads '${row11}'"
grep -qx 'player 10 10' "$work/dump.txt" || fail "the player is not at 10, 10"
printf 'R\nR\nD\n' >"$work/win.tape"
"$replay" "$work/levels/level1.bmp" "$work/win.tape" >/dev/null || fail "the saved level was not won by its tape"

# Levels -> Exit (the last item); nothing is modified, so it closes at once.
xdotool mousemove "$((left + 20))" "$((Y + menubar / 2))" click 1
sleep 0.4
xdotool key Up Return
wait_end "Exit did not end the program"
log "ok"
