#!/usr/bin/env bash
# The designer's loop on the real editor under Xvfb (1024 x 768): paints a
# player two cells left of the only diamond, saves it as levels/level1.bmp
# through the real dialog, plays it with F5 ("Test" -> "Play this level"),
# finds the won run kept as levels/level1.tape (tarnholt-replay wins with it)
# and the proof line green, watches it with F6, then paints a wall across the
# path and sees the proof line turn red within a second. With the stand-in
# game, SIGTERM while it runs ends the editor and takes its temporary folder.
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
echo $$ >"$here/game.pid"
sleep "$(cat "$here/game.sleep" 2>/dev/null || echo 0.5)"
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
proofpixels() {   # screenshot, green or red: how many pixels of the proof line have that hue
  local hue='(g - max(r, b)) > 0.2'
  [ "$2" = red ] && hue='(r - max(g, b)) > 0.2'
  convert "$work/$1.png" -crop "82x15+496+$((menubar + 297))" +repage -fx "$hue" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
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
[ "$(proofpixels saved green)" -eq 0 ] || fail "the proof line is green before any proof"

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
[ "$(proofpixels proven green)" -gt 10 ] || fail "the proof line does not show a winning proof"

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
[ "$(proofpixels broken red)" -gt 10 ] || fail "the proof line did not turn red within a second"
[ "$(proofpixels broken green)" -eq 0 ] || fail "the proof line still shows a winning proof"

if [ "$game" = fake ]; then
  # SIGTERM while a game runs: the editor ends as on Exit, and the level's
  # temporary copy goes with it.
  clickat 515 227                 # the ground tool
  clickat $(cell 11 10)           # the path is open again: the level passes its check
  echo 5 >"$work/game.sleep"
  plays=$(grep -c -- '--play' "$work/game.log")
  xdotool windowfocus --sync "$wid"; sleep 0.2
  xdotool key F5
  for _ in $(seq 1 50); do [ "$(grep -c -- '--play' "$work/game.log")" -gt "$plays" ] && break; sleep 0.1; done
  copy=$(grep -- '--play' "$work/game.log" | tail -n1 | cut -d' ' -f2)
  [ -d "$(dirname "$copy")" ] || fail "the game was not started on a temporary copy: $(tail -n1 "$work/game.log")"
fi
kill "$editor"
status=0
wait "$editor" 2>/dev/null || status=$?
pid=""
[ "$status" = $((128 + 15)) ] || fail "the editor ended with $status on SIGTERM"
if [ "$game" = fake ]; then
  [ ! -e "$(dirname "$copy")" ] || fail "the temporary folder $(dirname "$copy") outlived the editor"
  kill "$(cat "$work/game.pid")" 2>/dev/null || true   # left running for the player, as the real game is
fi
log "ok"
