#!/usr/bin/env bash
# cavedraft2 --help and --version answer on standard output with status 0,
# also where there is no display: no window is opened for them.
# Usage: headless_editor_help.sh <cavedraft2>
set -euo pipefail
exe=$1
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
for args in "--help" "--version" "--scale 2 --help" "--version --scale 0"; do
  status=0
  # shellcheck disable=SC2086
  out=$("$exe" $args 2>&1) || status=$?
  [ "$status" = 0 ] || { echo "cavedraft2 $args ended with $status: $out"; exit 1; }
  case "$args" in
    *--help*) case "$out" in "usage: cavedraft2"*) ;; *) echo "cavedraft2 $args: $out"; exit 1 ;; esac ;;
    *) [ "$out" = "cavedraft2 2.0" ] || { echo "cavedraft2 $args: $out"; exit 1; } ;;
  esac
done
echo "headless_editor_help: ok"
