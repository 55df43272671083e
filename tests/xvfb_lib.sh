# Shared by the Xvfb scripts (sourced): run the script on an X server of its
# own, start the program in $work, find its window, skip the title, take
# screenshots, wait for the program's end.
# The caller sets work, and XDG_CONFIG_HOME to a folder of the test's own, so
# the settings of the person running the tests stay untouched.

# Runs this script again as "$0 --inner ARGS..." on an X server of its own
# with one screen of WIDTHxHEIGHT, stopped after SECONDS. Other tests may
# start their Xvfb at the same moment: the search for a free display begins
# at a number of our own, so two runs rarely race for one.
rerun_in_xvfb() {   # rerun_in_xvfb SECONDS WIDTHxHEIGHT ARGS...
  local seconds=$1 size=$2
  shift 2
  timeout -k 5 "$seconds" xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 ${size}x24 -noreset" "$0" --inner "$@"
}

log() { echo "$(basename "$0" .sh): $*"; }
# A failure leaves the screen as it was in $work/failure.png.
fail() {
  echo "$(basename "$0" .sh): FAIL: $*" >&2
  [ -n "${work:-}" ] && { import -window root "$work/failure.png" 2>/dev/null || true; }
  [ -n "${pid:-}" ] && { kill "$pid" 2>/dev/null || true; }
  exit 1
}

# The id of the first window whose title matches the pattern, waiting up to
# 10 s; empty if none appeared.
find_window() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# Waits up to 5 s for the program ($pid) to end; fails with the text given if
# it does not. Its exit status is then in $status.
wait_status() {
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1"
  status=0
  wait "$pid" || status=$?
  pid=""
}

# The same, and fails if the program ended with an error.
wait_end() {
  wait_status "$1"
  [ "$status" = 0 ] || fail "the program ended with an error"
}

# The settings key without values: a later start with the default settings,
# so any key skips the title.
seed_later_start() {
  mkdir -p "$XDG_CONFIG_HOME/korvelan"
  printf '[software]\nkorvelan\\soft\\Tarnholt\\7.0\\.key=true\n' >"$XDG_CONFIG_HOME/korvelan/HKEY_LOCAL_MACHINE.ini"
}

# Starts the program; sets pid and wid.
start_game() {
  "$work/Tarnholt7" >>"$work/out.log" 2>&1 &
  pid=$!
  wid=$(find_window '^Tarnholt$')
  [ -n "$wid" ] || fail "no game window appeared"
  log "window $wid"
  sleep 0.5
}

shot() { import -window root "$work/$1.png"; }
# Count the distinct colours of a region of a screenshot.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
# Whether region R1 of screenshot A equals region R2 of screenshot B, pixel
# for pixel (regions as WxH+X+Y): same_crop A R1 B R2.
same_crop() { cmp -s <(convert "$1" -crop "$2" +repage rgb:-) <(convert "$3" -crop "$4" +repage rgb:-); }
# The same region of two screenshots: same_region A B R.
same_region() { same_crop "$1" "$3" "$2" "$3"; }

# Takes screenshot NAME until its REGION is WANTED (same or different) to
# that of screenshot BASE (a path), for a few seconds at most (a slow
# machine may take several ticks to draw): wait_region WANTED BASE NAME REGION.
wait_region() {
  local _ now
  for _ in $(seq 1 25); do
    shot "$3"
    if same_region "$2" "$work/$3.png" "$4"; then now=same; else now=different; fi
    [ "$now" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
wait_change() { wait_region different "$@"; }   # wait_change BASE NAME REGION
wait_same() { wait_region same "$@"; }          # wait_same BASE NAME REGION

# Takes screenshot NAME until its REGION stays the same over a game tick and
# more (moves a loaded machine has not played yet are played first):
# wait_still NAME REGION.
wait_still() {
  local _
  shot "$1"
  for _ in $(seq 1 25); do
    sleep 0.4
    cp "$work/$1.png" "$work/$1.before.png"
    shot "$1"
    same_region "$work/$1.before.png" "$work/$1.png" "$2" && return 0
  done
  return 1
}

# Any key skips the title (pressed again while the window is still getting
# ready); leaves the menu's screenshot in $work/menu.png.
skip_title() {
  shot title
  local title skipped=""
  title=$(colours "$work/title.png" 1024x768+0+0)
  for _ in $(seq 1 20); do
    xdotool key space
    sleep 0.3
    shot menu
    if [ "$(colours "$work/menu.png" 1024x768+0+0)" != "$title" ]; then skipped=1; break; fi
  done
  [ -n "$skipped" ] || fail "the title did not give way to the menu"
}

# Keys one after another, a little apart.
keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.15
  done
}

# Waits for the program to end after the quick-exit key.
wait_exit() { wait_end "the quick-exit key did not end the program"; }
