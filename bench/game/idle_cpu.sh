#!/usr/bin/env bash
# Idle CPU use of the game in the main menu (no message shown): starts the
# real program under Xvfb, skips the title, and measures the process's CPU
# time over ten seconds. Usage: idle_cpu.sh <Tarnholt7> <work folder> [seconds]
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  exe=$1 work=$2 secs=${3:-10}
  rm -rf "$work"
  mkdir -p "$work"
  cp "$exe" "$work/Tarnholt7"
  exec timeout -k 5 $((secs + 40)) xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1920x1080x24 -noreset" "$0" --inner "$work" "$secs"
fi

work=$2 secs=$3
# Settings of its own, already holding the key, so the title can be skipped.
export XDG_CONFIG_HOME="$work/config"
. "$(dirname "$0")/../../tests/xvfb_lib.sh"
seed_later_start
"$work/Tarnholt7" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  xdotool search --name '^Tarnholt$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
xdotool key space   # the title gives way to the menu
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$secs"
t1=$(ticks); s1=$(date +%s.%N)
kill "$pid"
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$hz" \
  'BEGIN { printf "idle CPU in the menu: %.2f%% of a core (%.2f s CPU over %.1f s)\n", 100 * (b - a) / hz / (e - s), (b - a) / hz, e - s }'
