#!/usr/bin/env bash
# The editor's one option, --scale N: a wrong value is told on one line with
# status 2 also where there is no display, before the window system.
# Usage: headless_editor_scale.sh <cavedraft2>
set -euo pipefail
exe=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
for args in "--scale" "--scale 0" "--scale 9" "--scale x" "--scale 2 --scale 3"; do
  status=0
  # shellcheck disable=SC2086
  "$exe" $args 2>"$err" || status=$?
  [ "$status" = 2 ] || { echo "cavedraft2 $args ended with $status: $(cat "$err")"; exit 1; }
  [ "$(wc -l <"$err")" = 1 ] || { echo "cavedraft2 $args: not one line: $(cat "$err")"; exit 1; }
done
echo "headless_editor_scale: ok"
