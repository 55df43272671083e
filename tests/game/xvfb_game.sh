#!/usr/bin/env bash
# Starts the real game under Xvfb (1024 x 768): checks the window's name
# (_NET_WM_NAME), skips the title, starts a new
# game with Enter, Right, Enter, plays a few moves, checks a screenshot for the
# field and the status bar, checks that a close request from outside is
# refused, and leaves with the quick-exit key. Its settings live in a
# configuration folder of its own, holding the settings key already.
# Usage: xvfb_game.sh <Tarnholt7> <xclose> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 xclose=$2 work=$3
  rm -rf "$work"
  mkdir -p "$work"
  cp "$exe" "$work/Tarnholt7"   # the program folder gets its own save/levels/skins
  rerun_in_xvfb 80 1024x768 "$work" "$xclose"; exit
fi

work=$2 xclose=$3
export XDG_CONFIG_HOME="$work/config"
seed_later_start
start_game

# The window's name is its caption alone.
name=$(xprop -id "$wid" _NET_WM_NAME)
[ "$name" = '_NET_WM_NAME(UTF8_STRING) = "Tarnholt"' ] || fail "the window's name reads: $name"

# The status bar's background is one skin tile repeated every 30 pixels:
# two tiles of the bar away from the icons and the level name are equal.
status_bar() {
  convert "$1" -crop 30x30+120+0 +repage "$work/tile_a.png"
  convert "$1" -crop 30x30+240+0 +repage "$work/tile_b.png"
  [ "$(compare -metric AE "$work/tile_a.png" "$work/tile_b.png" null: 2>&1)" = "0" ] &&
    ! cmp -s <(convert "$1" -crop 1024x30+0+0 +repage rgb:-) <(convert "$work/menu.png" -crop 1024x30+0+0 +repage rgb:-)
}

for d in save levels skins; do
  [ -d "$work/$d" ] || fail "folder $d was not created"
done

skip_title

# A close request from the window manager, and the system's close keystroke.
"$xclose" "$wid" || fail "could not send the close request"
xdotool key alt+F4
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the window closed on a close request"

xdotool key Return; sleep 0.2
xdotool key Right; sleep 0.2
xdotool key Return
# Wait until the game screen is drawn.
for _ in $(seq 1 20); do
  sleep 0.25
  import -window root "$work/game.png"
  status_bar "$work/game.png" && break
done
# A few moves, one per tick of 150 ms.
for k in Down Down Right Right Up; do
  xdotool key "$k"
  sleep 0.2
done
import -window root "$work/game.png"

bar=$(colours "$work/game.png" 1024x30+0+0)
field=$(colours "$work/game.png" 1024x738+0+30)
log "status bar colours $bar, field colours $field"
status_bar "$work/game.png" || fail "no status bar on the screenshot"
[ "$bar" -ge 4 ] || fail "no icons or numbers in the status bar"
[ "$field" -ge 3 ] || fail "no field on the screenshot"
cmp -s "$work/menu.png" "$work/game.png" && fail "the screen did not change for the game"

"$xclose" "$wid" || true
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the window closed on a close request during play"

xdotool key F10   # quick exit
wait_exit
log "ok"
