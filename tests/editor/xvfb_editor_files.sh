#!/usr/bin/env bash
# The real cavedraft2 under Xvfb (1024 x 768): with a painted level in the
# window, Load level is pointed through the real open dialog at a named pipe
# and at a link to /dev/zero ("Save changes?" answered with Discard). Each
# time the editor answers at once with its
# message box ("Can not load level"), stays responsive, and keeps its level
# and its caption.
# Usage: xvfb_editor_files.sh <cavedraft2> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 work=$2
  rm -rf "$work"
  mkdir -p "$work/levels"
  cp "$exe" "$work/cavedraft2"
  mkfifo "$work/levels/fifo.bmp"
  ln -s /dev/zero "$work/levels/zero.bmp"
  rerun_in_xvfb 150 1024x768 "$work"; exit
fi

work=$2
. "$(dirname "$0")/xvfb_editor_lib.sh"

start_editor
clickat 515 27                  # the player tool
clickat $(cell 10 10)
sleep 0.3
import -window "$wid" "$work/painted.png"
field="480x320+8+$((menubar + 8))"

for target in fifo zero; do
  # Levels -> Load level.
  xdotool mousemove "$((left + 20))" "$((Y + menubar / 2))" click 1
  sleep 0.4
  xdotool key Down Down Return
  # "Save changes?" first, as the level is modified: Discard (Tab, Enter).
  sleep 0.8
  xdotool key Tab Return
  dialog=$(find_window '^Open game level$')
  [ -n "$dialog" ] || fail "the open dialog did not open"
  sleep 0.5
  xdotool type --delay 20 "$work/levels/$target.bmp"
  xdotool key Return
  box=""
  for _ in $(seq 1 30); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
      [ "$w" = "$wid" ] && continue
      name=$(xdotool getwindowname "$w" 2>/dev/null || true)
      [ "$name" = "Open game level" ] && continue
      [ -n "$name" ] && { box=$w; break; }
    done
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message after loading the $target"
  sleep 0.3
  shot "load_$target"
  log "$target: message box \"$(xdotool getwindowname "$box")\""
  xdotool key Return
  sleep 0.4
  import -window "$wid" "$work/after_$target.png"
  same_region "$work/painted.png" "$work/after_$target.png" "$field" || fail "the level changed after loading the $target"
  title=$(xdotool getwindowname "$wid")
  [ "$title" = "Level editor 2.0" ] || fail "caption after loading the $target: $title"
done
grep -q . "$work/out.log" && log "stderr: $(cat "$work/out.log")"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
log "ok"
