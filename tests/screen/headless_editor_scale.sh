#!/usr/bin/env bash
# The editor's command line without any display: a wrong call (a wrong
# --scale, --scale=2, an unknown option, a file name) is told on one line
# with status 2 before the window system; --help and --version answer on
# standard output with status 0.
# Usage: headless_editor_scale.sh <cavedraft2>
set -euo pipefail
exe=$1
err=$(mktemp) out=$(mktemp)
trap 'rm -f "$err" "$out"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
for args in "--scale" "--scale 0" "--scale 9" "--scale x" "--scale 2 --scale 3" "--scale=2" "--bogus" \
            "level1.bmp" "-platform offscreen"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args >"$out" 2>"$err" || status=$?
  [ "$status" = 2 ] || { echo "cavedraft2 $args ended with $status: $(cat "$err")"; exit 1; }
  [ "$(wc -l <"$err")" = 1 ] || { echo "cavedraft2 $args: not one line: $(cat "$err")"; exit 1; }
  [ ! -s "$out" ] || { echo "cavedraft2 $args printed on standard output"; exit 1; }
done
for args in "--help" "--version" "--scale 2 --help"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args >"$out" 2>"$err" || status=$?
  [ "$status" = 0 ] || { echo "cavedraft2 $args ended with $status: $(cat "$err")"; exit 1; }
  [ -s "$out" ] && [ ! -s "$err" ] || { echo "cavedraft2 $args: no answer on standard output"; exit 1; }
done
grep -q -- "--scale N" <("$exe" --help) || { echo "cavedraft2 --help does not name --scale"; exit 1; }
echo "headless_editor_scale: ok"
