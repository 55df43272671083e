#!/usr/bin/env bash
# A wrong test-play call is told on one line with status 2 also where there
# is no display: the game checks its options, the level and the tape before
# it reaches the window system. --record never names what is no tape (the
# level itself above all), and a tape beyond the limits is refused at once.
# Usage: headless_arguments.sh <Tarnholt7> <work folder>
set -euo pipefail
exe=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'R\nX\n' > "$work/bad.tape"
printf '~1000000000\nR\n' > "$work/long.tape"
printf 'my notes\n' > "$work/notes.tape"
cp "$(dirname "$0")/../common/fixtures/level-core-4bit-magick.bmp" "$work/level1.bmp"
cp "$work/level1.bmp" "$work/level1.copy"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
for args in "--play" "--play $work/nothing.bmp" "--watch $work/nothing.bmp $work/bad.tape" \
            "--play $work/nothing.bmp --lives x" "--record" "--lives 3" \
            "--play $work/level1.bmp --record $work/level1.bmp" "--play $work/level1.bmp --record $work/run.txt" \
            "--play $work/level1.bmp --record $work/notes.tape" "--play $work/level1.bmp --record $work" \
            "--watch $work/level1.bmp $work/long.tape" \
            "--scale" "--scale 0" "--scale 9" "--scale 2 --scale 2" "--play $work/nothing.bmp --scale 1.5"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args 2>"$work/err.txt" || status=$?
  [ "$status" = 2 ] || { echo "Tarnholt7 $args ended with $status: $(cat "$work/err.txt")"; exit 1; }
  [ "$(wc -l < "$work/err.txt")" = 1 ] || { echo "Tarnholt7 $args: not one line: $(cat "$work/err.txt")"; exit 1; }
done
cmp -s "$work/level1.bmp" "$work/level1.copy" || { echo "the level was changed"; exit 1; }
[ "$(cat "$work/notes.tape")" = "my notes" ] || { echo "the notes were changed"; exit 1; }
echo "headless_arguments: ok"
