#!/usr/bin/env bash
# The designer's loop on the real editor under Xvfb (1024 x 768): paints a
# player two cells left of the only diamond, saves it as levels/level1.bmp
# through the real dialog, plays it with F5 ("Test" -> "Play this level"),
# finds the won run kept as levels/level1.tape (tarnholt-replay wins with it)
# and the proof line green, watches it with F6, then paints a wall across the
# path and sees the proof line turn red within a second.
# GAME is the game program, or "fake" for a stand-in that records the run
# R R after three ticks without opening a window.
# Usage: xvfb_testplay.sh <cavedraft2> <tarnholt-replay> <GAME> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 replay=$2 game=$3 work=$4
  rm -rf "$work"
  mkdir -p "$work/levels" "$work/config"
  cp "$exe" "$work/cavedraft2"
  if [ "$game" = fake ]; then
    cat >"$work/Tarnholt7" <<'FAKE'
#!/bin/sh
here=$(dirname "$0")
echo "$@" >>"$here/game.log"
sleep 0.5
while [ $# -gt 0 ]; do
  [ "$1" = --record ] && printf '# tarnholt-replay x y\n~3\nR\nR\n' >"$2"
  shift
done
exit 0
FAKE
    chmod +x "$work/Tarnholt7"
  else
    cp "$game" "$work/Tarnholt7"
  fi
  export XDG_CONFIG_HOME="$work/config"
  rerun_in_xvfb 100 1024x768 "$work" "$replay" "$game"; exit
fi

work=$2 replay=$3 game=$4
. "$(dirname "$0")/xvfb_editor_lib.sh"

start_editor
editor=$pid

# The proof line's colour: green while the proof wins, red once it does not.
proofshot() { import -window "$wid" "$work/$1.png"; }
proofpixels() {   # screenshot, colour: how many pixels of the proof line have it
  convert "$work/$1.png" -crop "82x15+496+$((menubar + 297))" +repage -fuzz 25% -fill white -opaque "$2" -fuzz 0 \
    -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Enter until the game's window is gone (the message after the outcome waits for it).
end_game() {
  for _ in $(seq 1 15); do
    [ -z "$(xdotool search --name '^Tarnholt$' 2>/dev/null || true)" ] && return 0
    xdotool key Return
    sleep 1
  done
  fail "the game did not end after Enter"
}

clickat 515 27                  # the player tool
clickat $(cell 10 10)
clickat 515 67                  # the diamond tool
clickat $(cell 12 10)

# Levels -> Save level as..., the proposed name level1.
save_as_proposed
sleep 0.3
proofshot saved
[ "$(proofpixels saved '#007000')" -eq 0 ] || fail "the proof line is green before any proof"

# F5: the game plays the level; the editor comes back when it ends.
xdotool windowfocus --sync "$wid"; sleep 0.2
xdotool key F5
if [ "$game" != fake ]; then
  gwid=$(find_window '^Tarnholt$')
  [ -n "$gwid" ] || fail "the game window did not appear"
  sleep 1
  import -window root "$work/playing.png"
  keys Right Right
  sleep 0.5
  import -window root "$work/won.png"
  end_game
fi
for _ in $(seq 1 100); do [ -f "$work/levels/level1.tape" ] && break; sleep 0.1; done
[ -f "$work/levels/level1.tape" ] || fail "no proof was kept beside the level"
log "kept: $(head -n1 "$work/levels/level1.tape")"
"$replay" "$work/levels/level1.bmp" "$work/levels/level1.tape" >/dev/null || fail "tarnholt-replay does not win with the kept proof"
sleep 0.5
proofshot proven
[ "$(proofpixels proven '#007000')" -gt 10 ] || fail "the proof line does not show a winning proof"

# F6: the game plays the proof back.
xdotool key F6
if [ "$game" = fake ]; then
  for _ in $(seq 1 30); do grep -q -- '--watch' "$work/game.log" 2>/dev/null && break; sleep 0.1; done
  grep -q -- "--watch .*/level1.bmp .*\.tape" "$work/game.log" || fail "F6 did not start --watch: $(cat "$work/game.log")"
else
  gwid=$(find_window '^Tarnholt$')
  [ -n "$gwid" ] || fail "the game window did not appear for --watch"
  # The screen changes as the tape plays (moves, then the outcome message).
  sleep 0.3; import -window root "$work/watch0.png"
  moved=""
  for i in 1 2 3 4 5 6 7 8; do
    sleep 0.4; import -window root "$work/watch$i.png"
    same_region "$work/watch0.png" "$work/watch$i.png" 1024x768+0+0 || moved=1
  done
  [ -n "$moved" ] || fail "--watch shows no moves"
  end_game
fi
sleep 1

# A wall across the path: within a second the proof no longer wins.
clickat 515 147                 # the indestructible wall tool
clickat $(cell 11 10)
sleep 1
proofshot broken
[ "$(proofpixels broken '#ff0000')" -gt 10 ] || fail "the proof line did not turn red within a second"
[ "$(proofpixels broken '#007000')" -eq 0 ] || fail "the proof line still shows a winning proof"

kill "$editor"
wait "$editor" 2>/dev/null || true
pid=""
log "ok"
