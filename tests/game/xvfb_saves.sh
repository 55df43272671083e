#!/usr/bin/env bash
# Saved games and skins in the real game under Xvfb (1024 x 768), with a
# configuration folder of its own. First run: a new game, a few moves, the
# save key, a typed name and Enter write save/<name>.hvk; after more moves the
# load key, the entry and Enter bring the field back as it was saved. Then,
# with no game, the Skins panel applies the skin given, and the next game's
# status bar shows it. Second run: the skin is still in use.
# Usage: xvfb_saves.sh <Tarnholt7> <skin.bmp or "-" for a made-up one> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 skin=$2 work=$3
  rm -rf "$work"
  mkdir -p "$work/skins"
  cp "$exe" "$work/Tarnholt7"
  if [ "$skin" = "-" ] || [ ! -f "$skin" ]; then
    # Any picture unlike the built-in atlas will do: yellow and black stripes.
    convert -size 180x240 pattern:vertical2 -fill yellow -opaque white -type truecolor BMP3:"$work/skins/contrast.bmp"
  else
    cp "$skin" "$work/skins/contrast.bmp"
  fi
  rerun_in_xvfb 80 1024x768 "$work"; exit
fi

work=$2
export XDG_CONFIG_HOME="$work/config"
ini="$XDG_CONFIG_HOME/korvelan/HKEY_LOCAL_MACHINE.ini"

# Built-in level 1 puts the player at cell (4, 3) of an empty room; the field
# starts at the screen's left edge, under the 30-pixel status bar. This area
# holds cells (2..7, 1..6), where the moves below take place.
room=180x180+60+60
statusbar=1024x30+0+0

new_game() { keys Return Return; sleep 0.5; }   # from "New game": internal levels
# The player moves once per 150 ms tick: moves well apart, so none is dropped.
moves() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.4
  done
}

seed_later_start
start_game
skip_title
new_game
shot game_native
# Moves that end facing down, as the level start draws the player.
moves Right Down Down
wait_still before_save "$room" || fail "the field did not come to rest after the moves"
keys s
xdotool type --delay 60 xvfbgame
keys Return
sleep 0.5
[ -f "$work/save/xvfbgame.hvk" ] || fail "save/xvfbgame.hvk was not written"
wait_same "$work/before_save.png" saved "$room" || fail "the field is not as it was before the save"
log "saved: $(stat -c %s "$work/save/xvfbgame.hvk") bytes"

moves Right Right Down Down
shot moved
same_region "$work/saved.png" "$work/moved.png" "$room" && fail "the moves after saving changed nothing"
keys l Down Return
wait_same "$work/saved.png" loaded "$room" || fail "the field is not back as it was saved"
log "loaded: the field is as it was saved"

# No game in progress: Terminate current game, then Skins.
keys Escape Down Down Return
keys Down Down Down Down Down Down Down Return
keys Down Return   # the skin file, then Apply
sleep 0.3
shot applied
keys Return Left Up Up Up Up Up Up Up   # Skins back to New game
new_game
shot game_skinned
same_region "$work/game_native.png" "$work/game_skinned.png" "$statusbar" && fail "the status bar did not change with the skin"
xdotool key F10
wait_exit
grep -q 'skin=sz:.*/skins/contrast.bmp$' "$ini" || fail "the settings do not hold the skin: $(cat "$ini")"
log "first run: the skin applied and kept"

start_game
skip_title
new_game
shot game_restarted
same_region "$work/game_skinned.png" "$work/game_restarted.png" "$statusbar" || fail "the skin is not in use after a restart"
xdotool key F10
wait_exit
log "ok"
