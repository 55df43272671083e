#!/usr/bin/env bash
# The whole scale factor on real screens under Xvfb. The real game in --play
# on a tiny level and the real editor, each on a 1920 x 1080 and a 3840 x 2160
# screen: the 4K screenshot is the full-HD one enlarged 2 x with nearest
# neighbour, except where text is drawn (sharper, at the real size), the
# game's animated diamond, and the editor's frames and bevels that Qt's style
# draws at the real size. On the 4K screen with --scale 1 the game lays itself
# out for 3840 x 2160; on full HD the desktop's wish of 2 (Xft.dpi: 192) is
# held to 1, as 960 x 540 would be too small. On the 4K screen the desktop's
# wish of 1.25 (Xft.dpi: 120) gives the same k = 2 picture as no wish, and
# --scale 4 is cut down to 2 with one line saying so; on 5120 x 2880 at
# --scale 3 the window is no wider than the screen. On an X server that
# resets when its last client leaves, the game still starts (the screen is
# read by a throwaway application object first). A wrong --scale ends either
# program with status 2 and one line.
# Usage: xvfb_scale.sh <Tarnholt7> <cavedraft2> <levelconv> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

screen_run() {   # screen_run WxH STEP: the steps below on a screen of that size
  rerun_in_xvfb 80 "$1" "$work" "$2" "$1"
}

if [ "${1:-}" != --inner ] && [ "${1:-}" != --compare ]; then
  exe=$1 editor=$2 levelconv=$3 work=$4
  rm -rf "$work"
  mkdir -p "$work/src" "$work/out" "$work/levels"
  cp "$exe" "$work/Tarnholt7"
  cp "$editor" "$work/cavedraft2"
  # The player at (1, 2), the diamond at (31, 2): the camera keeps the field
  # at the top left on both screens.
  row() { printf '#%-58s#\n' "$1" | tr ' ' '.'; }
  {
    printf '%060d\n' 0 | tr 0 '#'
    row ""; row "@$(printf '%29s' '')*"
    for _ in $(seq 4 39); do row ""; done
    printf '%060d\n' 0 | tr 0 '#'
  } >"$work/src/level01.txt"
  "$levelconv" "$work/src" "$work/out" >/dev/null
  cp "$work/out/level1.bmp" "$work/levels/level1.bmp"
  screen_run 1920x1080 shots
  screen_run 3840x2160 shots
  screen_run 3840x2160 scale1
  screen_run 1920x1080 xftdpi
  screen_run 3840x2160 xft120
  screen_run 3840x2160 scale4
  screen_run 5120x2880 scale3
  # No -noreset: the server resets whenever its last client has gone.
  timeout -k 5 60 xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1920x1080x24" "$0" --inner "$work" resetting 1920x1080
  exec "$0" --compare "$work"
fi

if [ "$1" = --inner ]; then
  work=$2 step=$3 size=$4
  export XDG_CONFIG_HOME="$work/config"
  . "$(dirname "$0")/../editor/xvfb_editor_lib.sh"
  seed_later_start
  cd "$work"
  play() {   # play NAME [ARGS...]: a screenshot of --play on the level, then Esc
    local name=$1; shift
    ./Tarnholt7 --play levels/level1.bmp "$@" >>"$work/out.log" 2>&1 &
    pid=$!
    wid=$(find_window '^Tarnholt$')
    [ -n "$wid" ] || fail "no game window appeared ($size $*)"
    sleep 1
    shot "$name"
    xdotool key Escape
    wait_status "Esc did not end the game"
    [ "$status" = 1 ] || fail "--play left with Esc ended with $status"
  }
  case $step in
    shots)
      play "game-$size"
      start_editor
      import -window "$wid" "$work/editor-$size.png"
      kill "$pid"; wait "$pid" || true; pid=""
      ;;
    scale1) play "game-$size-scale1" --scale 1 ;;
    xftdpi)
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
      play "game-$size-xftdpi"
      ;;
    xft120)
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	120"
      play "game-$size-xft120"
      ;;
    scale4)
      : >"$work/out.log"
      play "game-$size-scale4" --scale 4
      [ "$(grep '^Tarnholt7:' "$work/out.log")" = "Tarnholt7: --scale 4 would leave less than 1024 x 768 of the 3840 x 2160 screen: drawn at 2" ] ||
        fail "--scale 4 on 4K: standard error was: $(cat "$work/out.log")"
      ;;
    scale3)
      : >"$work/out.log"
      ./Tarnholt7 --play levels/level1.bmp --scale 3 >>"$work/out.log" 2>&1 &
      pid=$!
      wid=$(find_window '^Tarnholt$')
      [ -n "$wid" ] || fail "no game window appeared ($size --scale 3)"
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      [ "$((X + WIDTH))" -le 5120 ] && [ "$((Y + HEIGHT))" -le 2880 ] ||
        fail "--scale 3 on 5120 x 2880: the window is ${WIDTH}x$HEIGHT at $X,$Y"
      ! grep -q '^Tarnholt7:' "$work/out.log" || fail "--scale 3 on 5120 x 2880 said: $(cat "$work/out.log")"
      shot "game-$size-scale3"
      xdotool key Escape
      wait_status "Esc did not end the game"
      log "--scale 3 on 5120 x 2880: the window is ${WIDTH}x$HEIGHT"
      ;;
    resetting)
      for _ in 1 2 3; do play "game-$size-resetting"; done
      ;;
  esac
  exit 0
fi

# --compare: the screenshots side by side.
work=$2
cd "$work"

# Rectangles in logical pixels (WxH+X+Y) painted black at scale S:
# blackout IN S OUT RECT...
blackout() {
  local in=$1 s=$2 out=$3; shift 3
  local draws=()
  for r in "$@"; do
    IFS='x+' read -r w h x y <<<"$r"
    draws+=(-draw "rectangle $((x * s)),$((y * s)) $(((x + w) * s - 1)),$(((y + h) * s - 1))")
  done
  convert "$in" -fill black "${draws[@]}" "$out"
}
# The number of pixels in which two pictures of one size differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
size_of() { identify -format '%wx%h' "$1"; }

# The game: the status bar's texts (the level's name and the five counters)
# and the diamond's cell (its frame depends on the tick) are left out.
texts=(1594x13+168+8 20x13+40+9 20x13+80+9 20x13+1805+9 20x13+1845+9 20x13+1885+9)
diamond=30x30+930+90
convert game-1920x1080.png -sample 200% game-enlarged.png
[ "$(size_of game-3840x2160.png)" = 3840x2160 ] || fail "the 4K screenshot is $(size_of game-3840x2160.png)"
log "game: $(differing game-enlarged.png game-3840x2160.png) of 3840 x 2160 pixels differ from the full-HD picture enlarged"
blackout game-enlarged.png 2 game-enlarged-masked.png "${texts[@]}" "$diamond"
blackout game-3840x2160.png 2 game-4k-masked.png "${texts[@]}" "$diamond"
n=$(differing game-enlarged-masked.png game-4k-masked.png)
[ "$n" = 0 ] || fail "game: $n pixels outside the texts and the diamond differ (see $work)"
blackout game-enlarged.png 2 game-enlarged-notext.png "${texts[@]}"
blackout game-3840x2160.png 2 game-4k-notext.png "${texts[@]}"
log "game: outside the texts $(differing game-enlarged-notext.png game-4k-notext.png) differ (the diamond's frame of the moment), outside the diamond too none"
# The texts are there at 4K: the level's name is drawn in the status bar.
[ "$(colours game-3840x2160.png 3188x26+336+16)" -gt 1 ] || fail "game: no level name on the 4K screen"

# --scale 1 on 4K: laid out for 3840 x 2160, the field at the top left in its
# own size, and black beyond it.
# The diamond's animation frame is that of the moment of each shot.
blackout game-3840x2160-scale1.png 1 scale1-masked.png "$diamond"
blackout game-1920x1080.png 1 fullhd-masked.png "$diamond"
same_crop scale1-masked.png 1800x1050+0+30 fullhd-masked.png 1800x1050+0+30 ||
  fail "game --scale 1: the field on 4K is not the full-HD one, pixel for pixel"
[ "$(colours game-3840x2160-scale1.png 1900x1000+1900+1100)" = 1 ] || fail "game --scale 1: the 4K screen is not black beyond the field"
log "game --scale 1 on 4K: unscaled"

# Xft.dpi 192 on full HD: 2 would leave 960 x 540, so 1. The desktop's font
# settings come with the resource, so the texts may be drawn otherwise.
blackout game-1920x1080-xftdpi.png 1 xft-masked.png "${texts[@]}" "$diamond"
blackout game-1920x1080.png 1 plain-masked.png "${texts[@]}" "$diamond"
n=$(differing xft-masked.png plain-masked.png)
[ "$n" = 0 ] || fail "game with Xft.dpi 192 on full HD is not unscaled ($n pixels differ)"
log "game with Xft.dpi 192 on full HD: unscaled"

# Xft.dpi 120 on 4K asks for 1.25: no smaller than no wish, the same k = 2
# picture, texts and all.
blackout game-3840x2160-xft120.png 2 xft120-masked.png "$diamond"
blackout game-3840x2160.png 2 plain4k-masked.png "$diamond"
n=$(differing xft120-masked.png plain4k-masked.png)
[ "$n" = 0 ] || fail "game with Xft.dpi 120 on 4K is not the k = 2 picture ($n pixels differ)"
log "game with Xft.dpi 120 on 4K: the k = 2 picture"

# --scale 4 on 4K: cut down to 2, the same picture.
blackout game-3840x2160-scale4.png 2 scale4-masked.png "$diamond"
n=$(differing scale4-masked.png plain4k-masked.png)
[ "$n" = 0 ] || fail "game --scale 4 on 4K is not the k = 2 picture ($n pixels differ)"
log "game --scale 4 on 4K: cut down to 2, and said so"

# --scale 3 on 5120 x 2880: laid out for 1706 x 960 logical pixels; the
# field's right and bottom edge stay on the screen.
[ "$(size_of game-5120x2880-scale3.png)" = 5120x2880 ] || fail "the 5K screenshot is $(size_of game-5120x2880-scale3.png)"

# The editor: the window twice as large; the level picture, the twelve tool
# pictures and the frame round the selected tool are the full-HD ones
# enlarged. The rest that differs is text, and the buttons' shading, the
# menu bar's edge and the separator, which Qt's style draws at the real size.
one=editor-1920x1080.png four=editor-3840x2160.png
IFS=x read -r w h <<<"$(size_of $one)"
[ "$(size_of $four)" = "$((2 * w))x$((2 * h))" ] || fail "editor: the 4K window is $(size_of $four), not twice ${w}x$h"
convert $one -sample 200% editor-enlarged.png
log "editor: $(differing editor-enlarged.png $four) of $((4 * w * h)) pixels differ from the full-HD window enlarged"
menubar=$((h - 335))
enlarged_there() {   # enlarged_there WxH+X+Y (client area): the region is the full-HD one enlarged
  IFS='x+' read -r rw rh rx ry <<<"$1"
  ry=$((ry + menubar))
  same_crop editor-enlarged.png "$((2 * rw))x$((2 * rh))+$((2 * rx))+$((2 * ry))" $four "$((2 * rw))x$((2 * rh))+$((2 * rx))+$((2 * ry))"
}
enlarged_there 480x320+8+8 || fail "editor: the level picture is not the full-HD one enlarged"
for tool in 496+8 536+8 496+48 536+48 496+88 536+88 496+128 536+128 496+168 536+168 496+208 536+208; do
  IFS=+ read -r tx ty <<<"$tool"
  enlarged_there "30x30+$((tx + 4))+$((ty + 4))" || fail "editor: the tool picture at $tool is not the full-HD one enlarged"
done
enlarged_there 39x4+496+8 || fail "editor: the frame round the selected tool is not the full-HD one enlarged"
log "editor: the level, the tool pictures and the frame are the full-HD ones enlarged"

log "ok"
