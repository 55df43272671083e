#!/usr/bin/env bash
# The real cavedraft2 under Xvfb at k = 2 (3840 x 2160) and k = 4 (4096 x
# 3072): the diamond pressed on the first and the last real pixel of cells
# on the wall ring, just inside it, in the middle and at the far edge paints
# exactly the cell that pixel belongs to, and nothing on the ring. Each
# press is on a row or a column of its own; the cells that changed are read
# from two screenshots of the level. F5 then starts the game at the
# editor's k, without the editor's own scale variables.
# Usage: xvfb_editor_cells.sh <cavedraft2> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != --inner ]; then
  exe=$1 work=$2
  rm -rf "$work"
  mkdir -p "$work"
  cp "$exe" "$work/cavedraft2"
  rerun_in_xvfb 90 3840x2160 "$work" 2
  rerun_in_xvfb 90 4096x3072 "$work" 4
  log "ok"
  exit 0
fi

work=$2 k=$3
export XDG_CONFIG_HOME="$work/config"
cd "$work"
./cavedraft2 --scale "$k" >"$work/out-$k.log" 2>&1 &
pid=$!
wid=$(find_window '^Level editor 2\.0$')
[ -n "$wid" ] || fail "no editor window appeared at k = $k"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = $((578 * k)) ] || fail "k = $k: the window is $WIDTH pixels wide, not $((578 * k))"
c=$((8 * k))                                      # real pixels a cell
px=$((X + c)) py=$((Y + HEIGHT - 335 * k + c))   # the level picture's corner on the screen
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key 3   # the diamond
sleep 0.3
shot_level() { import -window root -crop "$((480 * k))x$((320 * k))+$px+$py" +repage "$work/$1.png"; }
shot_level "blank-$k"

# Real pixel on the axis tested, the cell it belongs to ('-': the ring,
# nothing painted), and what it is.
x_cases=("$((c - 1)) - last pixel of the ring" "$c 1 first pixel inside" "$((2 * c - 1)) 1 last pixel of column 1"
         "$((30 * c - 1)) 29 last pixel of the middle column" "$((30 * c)) 30 first pixel past the middle"
         "$((59 * c - 1)) 58 last pixel inside" "$((59 * c)) - first pixel of the far ring")
y_cases=("$((c - 1)) - last pixel of the ring" "$c 1 first pixel inside" "$((2 * c - 1)) 1 last pixel of row 1"
         "$((20 * c - 1)) 19 last pixel of the middle row" "$((20 * c)) 20 first pixel past the middle"
         "$((39 * c - 1)) 38 last pixel inside" "$((39 * c)) - first pixel of the far ring")
expected=()
i=0
for case in "${x_cases[@]}"; do
  read -r x cell _ <<<"$case"
  row=$((2 + 2 * i))   # rows 2, 4, ... 14: out of the way of the other axis
  xdotool mousemove "$((px + x))" "$((py + row * c + c / 2))" click 1
  [ "$cell" != - ] && expected+=("$cell,$row")
  i=$((i + 1))
done
i=0
for case in "${y_cases[@]}"; do
  read -r y cell _ <<<"$case"
  col=$((3 + 2 * i))   # columns 3, 5, ... 15
  xdotool mousemove "$((px + col * c + c / 2))" "$((py + y))" click 1
  [ "$cell" != - ] && expected+=("$col,$cell")
  i=$((i + 1))
done
sleep 0.4
shot_level "painted-$k"

# The cells in which any pixel changed (a block average of the difference,
# at 16 bits so that one pixel of 32 x 32 still counts).
painted=$(convert "$work/blank-$k.png" "$work/painted-$k.png" -compose difference -composite -threshold 0 \
            -scale 60x40! -depth 16 txt:- | awk -F'[,:]' '/^[0-9]/ && $0 !~ /\(0,0,0\)/ {print $1 "," $2}' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$painted" = "$want" ] ||
  fail "k = $k: painted cells $(echo "$painted" | tr '\n' ' ') instead of $(echo "$want" | tr '\n' ' ')"
log "k = $k: ${#x_cases[@]} + ${#y_cases[@]} edge pixels, each in its own cell"

# F5 with a player on the level: the game (here a stand-in that notes its
# arguments and Qt's variables) is started at the editor's k, and inherits
# none of the scale variables the editor set for itself.
cat >"$work/Tarnholt7" <<'SH'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/game-args"
env | grep '^QT_' >"$(dirname "$0")/game-env"
SH
chmod +x "$work/Tarnholt7"
rm -f "$work/game-args" "$work/game-env"
xdotool key 1   # the player
xdotool mousemove "$((px + 30 * c + c / 2))" "$((py + 30 * c + c / 2))" click 1
sleep 0.3
xdotool key F5
for _ in $(seq 1 50); do [ -s "$work/game-args" ] && break; sleep 0.1; done
[ -s "$work/game-args" ] || fail "k = $k: F5 started no game"
[ "$(tail -n 2 "$work/game-args" | tr '\n' ' ')" = "--scale $k " ] ||
  fail "k = $k: the game was started with $(tr '\n' ' ' <"$work/game-args")"
! grep -q '^QT_SCALE_FACTOR\|^QT_SCREEN_SCALE_FACTORS\|^QT_ENABLE_HIGHDPI_SCALING\|^QT_SCALE_FACTOR_ROUNDING_POLICY' \
  "$work/game-env" || fail "k = $k: the game inherited $(tr '\n' ' ' <"$work/game-env")"
log "k = $k: F5 starts the game with --scale $k and none of the editor's scale variables"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
