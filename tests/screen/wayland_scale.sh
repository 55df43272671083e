#!/usr/bin/env bash
# The real game and editor on a Wayland compositor: weston's headless back
# end with a 3840 x 2160 output and Qt's Wayland plugin. The game's title
# covers the whole screen at k = 2: every 2 x 2 block of the screenshot is
# one colour, and its picture is twice its size. The editor's window is twice
# its size, its level picture in 2 x 2 blocks too.
# Usage: wayland_scale.sh <Tarnholt7> <cavedraft2> <work folder>
set -euo pipefail
exe=$1 editor=$2 work=$3
rm -rf "$work"
mkdir -p "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
cp "$exe" "$work/Tarnholt7"
cp "$editor" "$work/cavedraft2"
cd "$work"
log() { echo "wayland_scale: $*"; }
fail() { echo "wayland_scale: FAIL: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset DISPLAY
socket=tarnholt-$$
weston --backend=headless-backend.so --width=3840 --height=2160 --use-pixman --socket="$socket" --no-config \
  --debug --log="$work/weston.log" 2>"$work/weston.err" &
weston=$!
pid=""
trap 'kill $pid $weston 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start (see $work/weston.log)"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1

# A screenshot of the whole output as $1.png (weston-screenshooter writes
# wayland-screenshot-TIME.png into the current folder).
shoot() {
  local shots=()
  sleep 1
  rm -f wayland-screenshot-*.png
  weston-screenshooter
  for _ in $(seq 1 50); do
    shots=(wayland-screenshot-*.png)
    [ -f "${shots[0]}" ] && break
    sleep 0.1
  done
  [ -f "${shots[0]}" ] || fail "weston-screenshooter wrote no screenshot"
  sleep 0.2
  mv "${shots[0]}" "$1.png"
}
# Whether a picture is made of S x S blocks of one colour from its corner.
in_blocks() { cmp -s <(convert "$1" rgb:-) <(convert "$1" -sample "$((100 / $2))%" -sample "$((100 * $2))%" rgb:-); }
size_of() { identify -format '%wx%h' "$1"; }

colours() { convert "$1" -format '%k' info:; }
# The top strip (the desktop's panel) of two screenshots.
same_top() { cmp -s <(convert "$1" -crop 3840x40+0+0 rgb:-) <(convert "$2" -crop 3840x40+0+0 rgb:-); }

# The desktop's background and panel, once drawn (a loaded machine takes
# seconds for the first 4K picture).
for _ in $(seq 1 30); do
  shoot desktop
  [ "$(colours desktop.png)" -gt 1 ] && break
done
# weston fades its desktop in: the background is settled once two shots in
# a row agree below the panel (whose clock may change).
below_panel() { convert "$1" -crop 3840x2100+0+60 rgb:-; }
for _ in $(seq 1 20); do
  cp desktop.png settling.png
  shoot desktop
  cmp -s <(below_panel settling.png) <(below_panel desktop.png) && break
done
[ "$(colours desktop.png)" -gt 1 ] || fail "weston drew no desktop"

# The game's first start: the title, full screen. Its picture (344 x 80
# logical pixels) is drawn in 2 x 2 blocks, wider than 344 real pixels and
# no wider than 688.
./Tarnholt7 >"$work/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
  shoot title
  ! same_top desktop.png title.png && [ "$(colours title.png)" -gt 1 ] && break
done
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
[ "$(size_of title.png)" = 3840x2160 ] || fail "the screenshot is $(size_of title.png)"
same_top desktop.png title.png && fail "the title does not cover the desktop's panel"
[ "$(colours title.png)" -gt 1 ] || fail "the title's picture was not seen"
in_blocks title.png 2 || fail "the title is not drawn in 2 x 2 blocks"
IFS='x+' read -r w h x y <<<"$(convert title.png -trim -format '%@' info:)"
[ "$w" -gt 344 ] && [ "$w" -le 688 ] || fail "the title's picture is $w pixels wide: not k = 2"
log "the game's title covers 3840 x 2160 at k = 2 (its picture ${w}x$h real pixels)"

# The editor: its window, found where the screenshot differs from the desktop
# below the panel, is 2 x 578 wide; the level picture (480 x 320 logical, at
# 8, 8 of the client area under the menu bar) is in 2 x 2 blocks.
./cavedraft2 >"$work/editor.log" 2>&1 &
pid=$!
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || fail "the editor ended: $(cat "$work/editor.log")"
  shoot editor
  cmp -s <(below_panel desktop.png) <(below_panel editor.png) || break
done
sleep 1
shoot editor   # drawn in full, after the start-up redraw
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
box=$(convert desktop.png editor.png -compose difference -composite -crop 3840x2100+0+60 +repage -threshold 0 \
        -format '%@' info:)
IFS='x+' read -r w h x y <<<"$box"
y=$((y + 60))
[ "$w" = 1156 ] || fail "the editor's window is $w pixels wide ($box), not 2 x 578"
menubar=$((h - 2 * 335))
convert editor.png -crop "960x640+$((x + 16))+$((y + menubar + 16))" +repage level.png
in_blocks level.png 2 || fail "the editor's level picture is not drawn in 2 x 2 blocks"
[ "$(colours level.png)" -gt 2 ] || fail "the editor's level picture is blank"
log "the editor's window is ${w}x$h at k = 2"
log "ok"
