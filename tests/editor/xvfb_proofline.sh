#!/usr/bin/env bash
# The proof line on the real editor under Xvfb (1024 x 768), with the real
# game: a level with a player two cells left of the only diamond is saved as
# levels/level1.bmp; a slow tape written beside it (idle ticks, then R R)
# turns the line to "checking…" and then to its verdict, green; the game,
# started on the level by hand, wins it with the arrow keys and keeps its
# shorter run as levels/level1.tape, and the line shows it within a second.
# The line is kept in the work folder: checking_en.png, proofline_en.png and
# proofline_ru.png for the slow tape, better_ru.png for the game's.
# Usage: xvfb_proofline.sh <cavedraft2> <tarnholt-replay> <Tarnholt7> <work folder> [idle ticks]
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 replay=$2 game=$3 work=$4 idle=${5:-400000}
  rm -rf "$work"
  mkdir -p "$work/levels" "$work/config"
  cp "$exe" "$work/cavedraft2"
  cp "$game" "$work/Tarnholt7"
  export XDG_CONFIG_HOME="$work/config"
  rerun_in_xvfb 100 1024x768 "$work" "$replay" "$idle"; exit
fi

work=$2 replay=$3 idle=$4
. "$(dirname "$0")/xvfb_editor_lib.sh"

start_editor
editor=$pid

line() { echo "82x15+$((left + 496))+$((top + 297))"; }   # the proof line on the screen
# The line alone, as NAME-line.png; `taken` is when the shot began.
lineshot() { taken=$(now_ms); import -window root -crop "$(line)" +repage "$work/$1-line.png"; }
same_line() { cmp -s <(convert "$work/$1-line.png" rgb:-) <(convert "$work/$2-line.png" rgb:-); }
green() {   # how many pixels of a line's picture are green (the text of the rest is grey or black)
  convert "$work/$1-line.png" -fx '(g - max(r, b)) > 0.2' -format '%[fx:int(mean*w*h+0.5)]' info:
}
now_ms() { date +%s%3N; }

clickat 515 27                  # the player tool
clickat $(cell 10 10)
clickat 515 67                  # the diamond tool
clickat $(cell 12 10)
save_as_proposed
sleep 0.5
lineshot none
[ "$(green none)" -eq 0 ] || fail "the line is green before any proof"

# The slow tape, as another tool writes it: a whole file put in place at once.
printf '# a slow proof\n~%s\nR\nR\n' "$idle" >"$work/levels/slow.tmp"
"$replay" "$work/levels/level1.bmp" "$work/levels/slow.tmp" >/dev/null || fail "tarnholt-replay does not win with the slow tape"
mv "$work/levels/slow.tmp" "$work/levels/level1.tape"
written=$(now_ms)
checking="" verdict=""
for i in $(seq 1 150); do
  lineshot "slow$i"
  if [ "$(green "slow$i")" -gt 10 ]; then verdict=$i; break; fi
  same_line none "slow$i" || checking=${checking:-$i}
  sleep 0.1
done
[ -n "$checking" ] || fail "the line never said it was checking"
[ -n "$verdict" ] || fail "the slow tape's verdict never showed"
log "checking from shot $checking, the verdict at shot $verdict, $(($(now_ms) - written)) ms after the tape"
cp "$work/slow$checking-line.png" "$work/checking_en.png"
cp "$work/slow$verdict-line.png" "$work/proofline_en.png"

# Language -> Russian: the same verdict in Russian, the count visible.
menu 70
xdotool key Down Down Return
sleep 0.5
lineshot russian
cp "$work/russian-line.png" "$work/proofline_ru.png"
[ "$(green russian)" -gt 10 ] || fail "the Russian line does not show the verdict"

# The game on the level, as a designer starts it: it keeps its won run
# beside the level when it is shorter. The editor is raised above it, so that
# its line stays in sight; the keys go to the game.
before=$(md5sum <"$work/levels/level1.tape")
(cd "$work" && exec ./Tarnholt7 --play levels/level1.bmp >>"$work/game.log" 2>&1) &
gamepid=$!
gwid=$(find_window '^Tarnholt$')
[ -n "$gwid" ] || fail "the game window did not appear"
sleep 1
xdotool windowraise "$wid"
xdotool windowfocus --sync "$gwid"
sleep 0.3
keys Right Right
changed=""
for _ in $(seq 1 100); do
  [ "$(md5sum <"$work/levels/level1.tape")" != "$before" ] && { changed=$(now_ms); break; }
  sleep 0.05
done
[ -n "$changed" ] || fail "the game kept no better tape: $(cat "$work/game.log")"
log "kept: $(head -n1 "$work/levels/level1.tape")"
shown=""
for i in $(seq 1 40); do
  lineshot "better$i"
  if [ "$(green "better$i")" -gt 10 ] && ! same_line russian "better$i"; then
    shown=$taken; break
  fi
  [ $(($(now_ms) - changed)) -gt 3000 ] && break
done
[ -n "$shown" ] || fail "the better tape did not show"
log "the better tape showed on a screenshot begun $((shown - changed)) ms after it was written"
[ $((shown - changed)) -le 1000 ] || fail "the better tape showed only after $((shown - changed)) ms"
cp "$work/better$i-line.png" "$work/better_ru.png"

xdotool key Return
for _ in $(seq 1 50); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
kill "$gamepid" 2>/dev/null || true
kill "$editor"
wait "$editor" 2>/dev/null || true
pid=""
log "ok"
