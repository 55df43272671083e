# Shared by the Xvfb scripts of the editor (sourced after ../xvfb_lib.sh,
# with $work set): starting the real cavedraft2 and pointing into its window.

# Starts $work/cavedraft2 and waits for its window and its start-up redraw
# (100 ms after the window is made). Sets pid, wid, the window's X, Y, WIDTH
# and HEIGHT, and left, top (the 578 x 335 client area under the menu bar,
# on the screen), menubar (its height) and menuline (its middle, on the screen).
start_editor() {
  "$work/cavedraft2" >"$work/out.log" 2>&1 &
  pid=$!
  wid=$(find_window '^Level editor 2\.0$')
  [ -n "$wid" ] || fail "no editor window appeared"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  left=$X top=$((Y + HEIGHT - 335)) menubar=$((HEIGHT - 335)) menuline=$((Y + (HEIGHT - 335) / 2))
}

# Points at, or clicks, a point of the client area.
at() { xdotool mousemove "$((left + $1))" "$((top + $2))"; }
clickat() { at "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.1; }
# The centre of level cell (x, y): the picture starts at 8, 8, 8 pixels a cell.
cell() { echo "$((8 + $1 * 8 + 4)) $((8 + $2 * 8 + 4))"; }
# Opens the menu whose title stands X pixels from the client area's left edge.
menu() { xdotool mousemove "$((left + $1))" "$menuline" click 1; sleep 0.4; }

# Levels -> Save level as..., Enter on the proposed name; waits for the file
# levels/NAME (level1.bmp when not given).
save_as_proposed() {
  local name=${1:-level1.bmp}
  menu 20
  xdotool key Down Down Down Return
  [ -n "$(find_window '^Save game level$')" ] || fail "the save dialog did not open"
  sleep 0.5
  xdotool key Return
  for _ in $(seq 1 50); do [ -f "$work/levels/$name" ] && break; sleep 0.1; done
  [ -f "$work/levels/$name" ] || fail "levels/$name was not written"
}

# Writes FILE, a level of five colours as a 4-bit palette BMP made by
# ImageMagick (which pads the palette to 16 entries, 11 of them repeats):
# red walls, maroon ground, a lime player at 5,5, a blue diamond at 7,5 and
# a black row 30.
five_colour_level() {
  local file=$1
  {
    echo "P3 60 40 255"
    for y in $(seq 0 39); do
      for x in $(seq 0 59); do
        if [ "$x" = 0 ] || [ "$x" = 59 ] || [ "$y" = 0 ] || [ "$y" = 39 ]; then echo "255 0 0"
        elif [ "$x,$y" = "5,5" ]; then echo "0 255 0"
        elif [ "$x,$y" = "7,5" ]; then echo "0 0 255"
        elif [ "$y" = 30 ]; then echo "0 0 0"
        else echo "128 0 0"; fi
      done
    done
  } >"$work/five.ppm"
  convert "$work/five.ppm" -type Palette -compress None "BMP3:$file"
  [ "$(head -c 30 "$file" | tail -c 2 | od -An -tu2 | tr -d ' ')" = 4 ] || fail "ImageMagick wrote no 4-bit file"
}
