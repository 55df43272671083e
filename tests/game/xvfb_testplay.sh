#!/usr/bin/env bash
# The real game's test-play options under Xvfb (1024 x 768): --play a level
# whose player stands beside the only diamond, win it with the arrow key, end
# with Enter (exit 0) and replay the kept tape with tarnholt-replay; --play
# left with Esc (exit 1, no tape); --watch a walk of 31 cells to the diamond (the screen
# changes as the player moves, then the win message; Enter, exit 0); the
# status bar's "Playback 1x", "2x" after keypad + (a watch of idle ticks); bad
# arguments (exit 2); --record naming the level (exit 2, the level unchanged).
# Usage: xvfb_testplay.sh <Tarnholt7> <tarnholt-replay> <levelconv> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 replay=$2 levelconv=$3 work=$4
  rm -rf "$work"
  mkdir -p "$work/src" "$work/out" "$work/levels"
  cp "$exe" "$work/Tarnholt7"
  # Two levels in the fixture notation: the player beside the diamond, and a
  # walk of 31 cells to it.
  row() { printf '#%-58s#\n' "$1" | tr ' ' '.'; }
  level_text() {
    printf '%060d\n' 0 | tr 0 '#'
    row ""; row "$1"
    for _ in $(seq 4 39); do row ""; done
    printf '%060d\n' 0 | tr 0 '#'
  }
  level_text "@*" >"$work/src/level01.txt"
  level_text "@..............................*" >"$work/src/level02.txt"
  "$levelconv" "$work/src" "$work/out" >/dev/null
  cp "$work/out/level1.bmp" "$work/levels/level1.bmp"
  cp "$work/out/level2.bmp" "$work/levels/walk.bmp"
  rerun_in_xvfb 80 1024x768 "$work" "$replay"; exit
fi

work=$2 replay=$3
export XDG_CONFIG_HOME="$work/config"
seed_later_start
cd "$work"

# Starts the game with the arguments given; sets pid and wid.
start_with() {
  ./Tarnholt7 "$@" >>"$work/out.log" 2>&1 &
  pid=$!
  wid=$(find_window '^Tarnholt$')
  [ -n "$wid" ] || fail "no game window appeared for $*"
  sleep 0.7
}
# The message panel's frame (the built-in skin's blue) at its top-left corner.
message_shown() { [ "$(convert "$1" -format '%[pixel:p{300,367}]' info:)" = "srgb(0,0,255)" ]; }

# --play: the level at once, the arrow key wins, Enter ends with status 0.
start_with --play levels/level1.bmp
shot play_start
xdotool key Right
sleep 0.5
shot play_won
message_shown "$work/play_start.png" && fail "a message before the level was played"
message_shown "$work/play_won.png" || fail "no win message after the arrow key"
xdotool key Return
wait_status "Enter after the win did not end the program"
[ "$status" = 0 ] || fail "--play ended with $status after a win"
[ -f levels/level1.tape ] || fail "no levels/level1.tape after the win"
head -n1 levels/level1.tape | grep -q '# ./tarnholt-replay --lives 3 --bombs 5 levels/level1.bmp levels/level1.tape' ||
  fail "the tape's first line is not its replay command: $(head -n1 levels/level1.tape)"
"$replay" levels/level1.bmp levels/level1.tape >/dev/null || fail "tarnholt-replay does not win the kept tape"
log "play: won, status 0, the tape replays"

# --play left with Esc: status 1, no tape.
start_with --play levels/walk.bmp --record walk-left.tape
xdotool key Right
sleep 0.3
xdotool key Escape
wait_status "Esc did not end the program"
[ "$status" = 1 ] || fail "--play ended with $status after Esc"
[ ! -e walk-left.tape ] || fail "a tape was kept without a win"
log "play: Esc, status 1"

# --watch: the walk to the diamond, shown as it goes, then the win message.
for _ in $(seq 1 31); do echo R; done >walk.tape
start_with --watch levels/walk.bmp walk.tape
shot watch_0
sleep 0.5
shot watch_1
same_crop "$work/watch_0.png" 1024x738+0+30 "$work/watch_1.png" 1024x738+0+30 && fail "the watched player did not move"
# 31 ticks of 150 ms: the win message within some 5 s.
won=""
for _ in $(seq 1 40); do
  sleep 0.25
  shot watch_end
  if message_shown "$work/watch_end.png"; then won=1; break; fi
done
[ -n "$won" ] || fail "no win message at the end of the watch"
xdotool key Return
wait_status "Enter after the watch did not end the program"
[ "$status" = 0 ] || fail "--watch of a winning tape ended with $status"
log "watch: moves, win message, status 0"

# The watch's sign, "Playback 1x", right of the bombs count, where --play
# shows the bar's background; keypad + makes it "2x". A tape of idle ticks
# keeps the watch going meanwhile; Esc ends it.
echo "~1000" >idle.tape
start_with --watch levels/walk.bmp idle.tape
shot sign_1x
sign=80x13+108+9
same_crop "$work/play_start.png" $sign "$work/sign_1x.png" $sign && fail "no playback sign in the status bar"
xdotool key KP_Add
wait_change "$work/sign_1x.png" sign_2x $sign || fail "the playback sign did not follow the speed"
xdotool key Escape
wait_status "Esc did not end the watch"
log "watch: the playback sign and its speed"

# Bad arguments and an unreadable level: status 2 with a one-line message.
for args in "--play" "--play nothing.bmp" "--watch levels/walk.bmp" "--play levels/walk.bmp --lives x"; do
  status=0
  # shellcheck disable=SC2086
  ./Tarnholt7 $args 2>"$work/err.txt" || status=$?
  [ "$status" = 2 ] || fail "Tarnholt7 $args ended with $status"
  [ "$(grep -vc XDG_RUNTIME_DIR "$work/err.txt")" = 1 ] || fail "Tarnholt7 $args: not one line: $(cat "$work/err.txt")"
done
log "bad arguments: status 2"

# The level named as the tape to record: refused before the window, the level
# untouched (it was played and won above, so it is a level the game plays).
cp levels/level1.bmp level1.before
status=0
./Tarnholt7 --play levels/level1.bmp --record levels/level1.bmp 2>"$work/err.txt" || status=$?
[ "$status" = 2 ] || fail "--record onto the level ended with $status"
grep -q 'no .tape file' "$work/err.txt" || fail "--record onto the level: $(cat "$work/err.txt")"
cmp -s levels/level1.bmp level1.before || fail "--record onto the level changed the level"
log "record onto the level: refused, the level unchanged"
log "ok"
