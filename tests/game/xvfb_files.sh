#!/usr/bin/env bash
# Files that are not what they claim, and a full disk, with the real game
# under Xvfb (1024 x 768) and a configuration folder of its own:
# 1. The stored skin leads to a named pipe, then to a link to /dev/zero: the
#    window still appears within a second, a new game shows the status bar of
#    the built-in skin, and "<none>" is written at the close.
# 2. (As root, on a tmpfs of its own; skipped otherwise.) The settings file's
#    disk is full: the close leaves the file byte for byte, a message box names
#    the file and "No space left on device", and the program ends once the box
#    is closed.
# Usage: xvfb_files.sh <Tarnholt7> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  exe=$1 work=$2
  mountpoint -q "$work/config" 2>/dev/null && umount "$work/config"
  rm -rf "$work"
  mkdir -p "$work"
  cp "$exe" "$work/Tarnholt7"
  rerun_in_xvfb 150 1024x768 "$work"; exit
fi

work=$2
export XDG_CONFIG_HOME="$work/config"
ini="$XDG_CONFIG_HOME/korvelan/HKEY_LOCAL_MACHINE.ini"
status_bar=1024x30+0+0

new_game() { keys Return Return; sleep 0.8; }

# The start without a skin file, how long it takes here, and the status bar
# of a new game on the built-in skin, to compare with.
seed_later_start
started=$(date +%s%N)
start_game
plain=$(( ($(date +%s%N) - started) / 1000000 - 500 ))
log "no skin file: window after $plain ms"
skip_title
new_game
shot builtin
xdotool key F10
wait_exit

# 1. A skin path to a pipe and to a link to /dev/zero.
mkfifo "$work/pipe.bmp"
ln -s /dev/zero "$work/zero.bmp"
for target in pipe zero; do
  seed_later_start
  printf 'korvelan\\soft\\Tarnholt\\7.0\\skin=sz:%s\n' "$work/$target.bmp" >>"$ini"
  started=$(date +%s%N)
  "$work/Tarnholt7" >>"$work/out.log" 2>&1 &
  pid=$!
  wid=$(find_window '^Tarnholt$')
  [ -n "$wid" ] || fail "no game window with the skin on a $target"
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  # Within a second; on a loaded machine, within a second of the plain start.
  [ "$took" -le 1000 ] || [ "$took" -le $((plain + 1000)) ] ||
    fail "the window took $took ms with the skin on a $target ($plain ms without)"
  log "skin on a $target: window after $took ms"
  sleep 0.5
  skip_title
  new_game
  shot "skin_$target"
  same_region "$work/builtin.png" "$work/skin_$target.png" "$status_bar" ||
    fail "the status bar is not the built-in skin's with the skin on a $target"
  xdotool key F10
  wait_exit
  grep -q '7.0\\skin=sz:<none>$' "$ini" || fail "the skin on a $target was not written back as <none>: $(cat "$ini")"
done

# 2. The settings file on a full disk.
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"
if ! mount -t tmpfs -o size=64k tmpfs "$XDG_CONFIG_HOME" 2>/dev/null; then
  log "full disk skipped: mounting a tmpfs needs root"
  log "ok"
  exit 0
fi
trap 'umount "$XDG_CONFIG_HOME" 2>/dev/null || true' EXIT
seed_later_start
printf 'korvelan\\soft\\Tarnholt\\7.0\\up=dword:00000057\n' >>"$ini"
cp "$ini" "$work/settings.before"
start_game
skip_title
new_game
# Every block taken: the new file cannot get one.
dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4096 2>/dev/null || true
[ "$(stat -f -c %a "$XDG_CONFIG_HOME")" = 0 ] || fail "the disk is not full"
xdotool key F10
# The game window goes; the message box (of the same title) stays on screen.
box=""
for _ in $(seq 1 50); do
  box=$(xdotool search --onlyvisible --name '^Tarnholt$' 2>/dev/null | grep -vx "$wid" | head -n1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
sleep 0.5
shot full_disk
[ -n "$box" ] || fail "no message box for the failed write"
cmp -s "$ini" "$work/settings.before" || fail "the settings file changed on the full disk: $(cat "$ini")"
grep -q "could not be saved to $ini" "$work/out.log" || fail "standard error does not tell the failure"
kill -0 "$pid" 2>/dev/null || fail "the program ended before the message was closed"
xdotool key Return
wait_end "the program did not end after the message"
cmp -s "$ini" "$work/settings.before" || fail "the settings file changed on the full disk"
log "ok"
