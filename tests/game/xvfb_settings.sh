#!/usr/bin/env bash
# The settings kept between two runs of the real game under Xvfb (1024 x 768),
# with a configuration folder of its own. First run: on the Controls screen,
# bind Move up to W with keys only, start a game and leave it with the
# quick-exit key. Second run: the settings file holds up = 87, the Controls
# screen looks as it did right after the binding, and in a new game the Up
# arrow no longer moves the player while W moves him up.
# Usage: xvfb_settings.sh <Tarnholt7> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 work=$2
  rm -rf "$work"
  mkdir -p "$work"
  cp "$exe" "$work/Tarnholt7"
  rerun_in_xvfb 80 1024x768 "$work"; exit
fi

work=$2
export XDG_CONFIG_HOME="$work/config"
ini="$XDG_CONFIG_HOME/korvelan/HKEY_LOCAL_MACHINE.ini"

controls=240x205+604+437   # the Controls panel on a 1024 x 768 screen
# Built-in level 1 puts the player at cell (4, 3) in an empty room; the field
# starts at the screen's left edge, under the 30-pixel status bar.
player_cell=30x30+120+120
cell_above=30x30+120+90

open_controls() { keys Down Down Down Down Down Right; }        # Move up highlighted
new_game() { keys Left Up Up Up Up Up Return Return; sleep 0.5; }  # back to New game, internal levels

# First run.
seed_later_start
start_game
skip_title
open_controls
shot unbound
keys Return w
shot bound
same_region "$work/unbound.png" "$work/bound.png" "$controls" && fail "binding W did not change the Controls screen"
new_game
xdotool key F10
wait_exit
grep -q '7.0\\up=dword:00000057$' "$ini" || fail "the settings file does not hold up = 87: $(cat "$ini")"
log "first run: up = 87 written"

# Second run.
start_game
skip_title
open_controls
shot reopened
same_region "$work/bound.png" "$work/reopened.png" "$controls" || fail "the Controls screen does not show the binding again"
new_game
wait_change "$work/reopened.png" game "$player_cell" || fail "the new game did not start"
sleep 0.3
shot game
keys Up
sleep 0.5
shot after_up
same_region "$work/game.png" "$work/after_up.png" "$cell_above" || fail "the Up arrow still moves the player"
keys w
wait_change "$work/game.png" after_w "$cell_above" || fail "W did not move the player up"
sleep 0.3
shot after_w
# The player's old cell is now as empty as the one above it was.
same_crop "$work/game.png" "$cell_above" "$work/after_w.png" "$player_cell" || fail "the player's old cell was not left empty"
xdotool key F10
wait_exit
log "ok"
