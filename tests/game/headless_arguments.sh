#!/usr/bin/env bash
# The game's command line where there is no display: --help and --version
# answer on stdout with status 0; a wrong call, whatever its values, is told
# on one line with status 2 before the window system is reached (the options,
# the level and the tape are all checked first). --record never names what is
# no tape (the level itself above all), never another level's proof, never a
# folder that is not there (nor does the tape beside a --play level), and a
# tape beyond the limits is refused at once. A refused tape's bytes are
# quoted readably: no control byte reaches the terminal.
# Usage: headless_arguments.sh <Tarnholt7> <work folder>
set -euo pipefail
exe=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'R\nX\n' > "$work/bad.tape"
printf '~1000000000\nR\n' > "$work/long.tape"
printf 'my notes\n' > "$work/notes.tape"
printf 'BM not a level\n' > "$work/notalevel.bmp"
cp "$(dirname "$0")/../common/fixtures/level-core-4bit-magick.bmp" "$work/level1.bmp"
cp "$work/level1.bmp" "$work/level1.copy"
mkdir -p "$work/levels" "$work/beside"
cp "$work/level1.bmp" "$work/levels/level1.bmp"
cp "$work/level1.bmp" "$work/levels/level2.bmp"
printf 'R  # tarnholt-replay --lives 3 --bombs 5 %s/levels/level2.bmp levels/level2.tape\nR\n' "$work" > "$work/levels/level2.tape"
cp "$work/levels/level2.tape" "$work/levels/level2.copy"
cp "$work/level1.bmp" "$work/beside/level1.bmp"
printf 'BM\001\002' > "$work/beside/level1.tape"   # a picture where the level's tape would go
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

for args in "--help" "--version" "--play $work/level1.bmp --lives -1 --help"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" = 0 ] || { echo "Tarnholt7 $args ended with $status: $(cat "$work/err.txt")"; exit 1; }
  [ ! -s "$work/err.txt" ] || { echo "Tarnholt7 $args wrote to stderr: $(cat "$work/err.txt")"; exit 1; }
  [ -s "$work/out.txt" ] || { echo "Tarnholt7 $args printed nothing"; exit 1; }
done
"$exe" --version | grep -qx 'Tarnholt7 7.0' || { echo "--version: $("$exe" --version)"; exit 1; }
"$exe" --help | grep -q -- '--record TAPE.tape' || { echo "--help does not list --record"; exit 1; }

for args in "--play" "--play $work/nothing.bmp" "--watch $work/nothing.bmp $work/bad.tape" \
            "--play $work/nothing.bmp --lives x" "--record" "--lives 3" "--play $work/notalevel.bmp" \
            "--play $work/level1.bmp --lives -1" "--play $work/level1.bmp --bombs -5" \
            "--watch $work/level1.bmp $work/bad.tape --lives -7" "-platform offscreen" "-1" \
            "--play $work/level1.bmp --record $work/level1.bmp" "--play $work/level1.bmp --record $work/run.txt" \
            "--play $work/level1.bmp --record $work/notes.tape" "--play $work/level1.bmp --record $work" \
            "--watch $work/level1.bmp $work/long.tape" \
            "--play $work/levels/level1.bmp --record $work/levels/level2.tape" "--play $work/beside/level1.bmp" \
            "--play $work/level1.bmp --record $work/nowhere/run.tape" "--watch $work/level1.bmp $work/level1.bmp" \
            "--scale" "--scale 0" "--scale 9" "--scale 2 --scale 2" "--play $work/nothing.bmp --scale 1.5"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" = 2 ] || { echo "Tarnholt7 $args ended with $status: $(cat "$work/err.txt")"; exit 1; }
  [ "$(wc -l < "$work/err.txt")" = 1 ] || { echo "Tarnholt7 $args: not one line: $(cat "$work/err.txt")"; exit 1; }
  [ ! -s "$work/out.txt" ] || { echo "Tarnholt7 $args wrote to stdout: $(cat "$work/out.txt")"; exit 1; }
  ! LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' < "$work/err.txt") || { echo "Tarnholt7 $args: raw bytes: $(cat -v "$work/err.txt")"; exit 1; }
done
cmp -s "$work/levels/level2.tape" "$work/levels/level2.copy" || { echo "another level's proof has changed"; exit 1; }
cmp -s "$work/level1.bmp" "$work/level1.copy" || { echo "the level named by --record has changed"; exit 1; }
[ "$(cat "$work/notes.tape")" = "my notes" ] || { echo "the notes were changed"; exit 1; }
echo "headless_arguments: ok"
