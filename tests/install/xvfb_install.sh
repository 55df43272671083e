#!/usr/bin/env bash
# Installs the built game into a scratch folder (whose name holds a space),
# checks the folder, makes and validates the desktop entries, starts the
# installed game under Xvfb with a configuration folder of its own, waits for
# the main menu and leaves through "Exit"; then runs the installed Uninstall
# there and compares its report line by line: the settings key the game
# wrote, the game, the editor and the guide are deleted; a
# second run finds nothing.
# Usage: xvfb_install.sh <build folder> <work folder>
set -euo pipefail
. "$(dirname "$0")/../xvfb_lib.sh"

if [ "${1:-}" != "--inner" ]; then
  build=$1 work=$2
  rm -rf "$work"
  mkdir -p "$work/config" "$work/data"
  rerun_in_xvfb 110 1024x768 "$build" "$work"; exit
fi

build=$2 work=$3
pid=""

# --- The folder ---------------------------------------------------------------
cmake --install "$build" --prefix "$work/my games/tarnholt" >"$work/install.log" || fail "cmake --install failed"
dir=$(realpath "$work/my games/tarnholt")
for f in Tarnholt7 cavedraft2 Uninstall tarnholt-replay desktop-entries; do
  [ -x "$dir/$f" ] || fail "$f is not an installed program"
done
[ -s "$dir/Tarnholt7.hlp" ] || fail "no guide"
iconv -f UTF-8 -t UTF-8 "$dir/Tarnholt7.hlp" >/dev/null || fail "the guide is not UTF-8 text"
for d in levels save skins; do
  [ -d "$dir/$d" ] && [ -w "$dir/$d" ] || fail "no writable folder $d"
done
[ -z "$(find "$dir/levels" "$dir/save" -mindepth 1)" ] || fail "levels or save is not empty"
if [ -d "$build/bin/skins" ]; then
  for s in "$build"/bin/skins/*.bmp; do
    [ -e "$s" ] || continue
    cmp -s "$s" "$dir/skins/$(basename "$s")" || fail "shipped skin $(basename "$s") missing"
  done
fi
# Every program and folder the guide names is there: the programs of its
# table, the lower-case names it quotes, ./programs and folder/ paths.
guide_names() {
  LC_ALL=C awk '/live in this folder:/ { t = 1; next } t == 1 && NF { t = 2 } t == 2 && !NF { t = 0 } t == 2 { print $1 }' "$dir/Tarnholt7.hlp"
  LC_ALL=C grep -oE '"[a-z][a-z0-9-]*"' "$dir/Tarnholt7.hlp" | tr -d '"'
  LC_ALL=C grep -oE '(^|[ "])\./[A-Za-z0-9-]+' "$dir/Tarnholt7.hlp" | sed 's/.*\.\///'
  LC_ALL=C grep -oE '(^|[ "(])[a-z]+/' "$dir/Tarnholt7.hlp" | tr -d ' "(/'
}
named=$(guide_names | sort -u)
[ "$(wc -l <<<"$named")" -ge 9 ] || fail "the guide names fewer files than expected: $named"
for f in $named; do
  [ -e "$dir/$f" ] || fail "the guide names $f, which the installed folder does not hold"
done
"$dir/tarnholt-replay" --builtin 1 >/dev/null && fail "the replay tool won level 1 without a tape"
[ $? -eq 1 ] || fail "the installed replay tool does not run"

# --- Desktop entries and icons --------------------------------------------------
XDG_DATA_HOME="$work/data" "$dir/desktop-entries" >/dev/null || fail "desktop-entries failed"
for id in tarnholt7 cavedraft2; do
  entry="$work/data/applications/$id.desktop"
  [ -f "$entry" ] || fail "no desktop entry $id"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $id.desktop"
  for s in 32 64 128; do
    icon="$work/data/icons/hicolor/${s}x${s}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${s}x${s}" ] || fail "icon $icon is not ${s}x${s}"
  done
done
grep -qxF "Exec=\"$dir/Tarnholt7\"" "$work/data/applications/tarnholt7.desktop" || fail "the game's entry does not start the installed game"
# A menu entry whose program is gone disappears (TryExec); the window's class
# ties it to its entry (StartupWMClass, checked against the windows below).
grep -qxF "TryExec=$dir/Tarnholt7" "$work/data/applications/tarnholt7.desktop" || fail "the game's entry has no TryExec"
grep -qxF "TryExec=$dir/cavedraft2" "$work/data/applications/cavedraft2.desktop" || fail "the editor's entry has no TryExec"
wm_class_of() { sed -n 's/^StartupWMClass=//p' "$work/data/applications/$1.desktop"; }
game_class=$(wm_class_of tarnholt7)
editor_class=$(wm_class_of cavedraft2)
[ -n "$game_class" ] && [ -n "$editor_class" ] || fail "an entry has no StartupWMClass"
XDG_DATA_HOME="$work/data" "$dir/desktop-entries" --remove >/dev/null
[ -z "$(find "$work/data" -name '*.desktop' -o -name '*.png')" ] || fail "--remove left entries or icons behind"

# A window of the installed program: the class its entry names and an icon
# (_NET_WM_ICON) of the installed icon's sizes.
check_window() {
  local id=$1 class=$2 what=$3
  xprop -id "$id" WM_CLASS | grep -qF "\"$class\"" || fail "the $what window's class is not $class: $(xprop -id "$id" WM_CLASS)"
  local icon
  icon=$(xprop -id "$id" _NET_WM_ICON | head -c 200000)
  for s in 32 64 128; do
    grep -q "Icon ($s x $s)" <<<"$icon" || fail "the $what window has no ${s}x${s} icon"
  done
}

# --- The installed editor: its window ----------------------------------------
export XDG_CONFIG_HOME="$work/config"
(cd / && exec "$dir/cavedraft2") >"$work/editor.log" 2>&1 &
pid=$!
wid=$(find_window '^Level editor')
[ -n "$wid" ] || fail "no editor window appeared"
check_window "$wid" "$editor_class" editor
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# --- The installed game, up to the menu and out through Exit --------------------
(cd / && exec "$dir/Tarnholt7") >"$work/game.log" 2>&1 &
pid=$!
wid=$(find_window '^Tarnholt$')
[ -n "$wid" ] || fail "no game window appeared"
check_window "$wid" "$game_class" game
# The title covers the screen in black; on a first start no key skips it.
# The menu's background picture reaches the bottom right corner.
menu=""
for _ in $(seq 1 80); do
  sleep 0.25
  import -window root "$work/screen.png"
  if [ "$(convert "$work/screen.png" -crop 64x64+960+704 +repage -format '%k' info:)" -gt 8 ]; then
    menu=1
    break
  fi
done
[ -n "$menu" ] || fail "the title did not give way to the menu"
log "menu reached"
# From "New game" down to "Exit", then Enter.
for _ in $(seq 1 9); do
  xdotool key Down
  sleep 0.1
done
xdotool key Return
wait_end "Exit did not end the game"

# --- The installed uninstaller ----------------------------------------------
rule() { printf -- '-%.0s' $(seq 1 "$1"); }
expected() {
  printf '%s\n' "Uninstalling 'Tarnholt 7.0' " "$(rule 31)" "$1" "$2" "$3" "$4" "" "" "" \
    "Delete this utility manually" "$(rule 76)" "Press 'ENTER' to exit"
}
(cd / && printf '\n' | "$dir/Uninstall") >"$work/uninstall1.txt" || fail "Uninstall failed"
# The game wrote its settings key when it closed.
expected "Registration data has been deleted successfully" \
  "The game 'Tarnholt 7.0' has been deleted successfully" "Level editor utility has been deleted successfully" \
  "Help file has been deleted successfully" >"$work/expected1.txt"
diff "$work/expected1.txt" "$work/uninstall1.txt" || fail "the uninstaller's report differs"
for f in Tarnholt7 cavedraft2 Tarnholt7.hlp; do
  [ -e "$dir/$f" ] && fail "$f is still there"
done
# What the guide says stays.
for f in Uninstall levels save skins icons tarnholt-replay desktop-entries; do
  [ -e "$dir/$f" ] || fail "$f was removed"
done
(cd / && printf '\n' | "$dir/Uninstall") >"$work/uninstall2.txt" || fail "the second Uninstall failed"
expected "Can not find data in system registry" "Can not find file $dir/Tarnholt7" \
  "Can not find file $dir/cavedraft2" "Can not find file $dir/Tarnholt7.hlp" >"$work/expected2.txt"
diff "$work/expected2.txt" "$work/uninstall2.txt" || fail "the second report differs"
log "ok"
