#!/usr/bin/env bash
# Packs the release tarball with cpack into a scratch folder, unpacks it
# elsewhere and checks that it is the installed folder, runnable where it
# lands: every program finds its libraries, and the replay tool plays a
# built-in level from the unpacked folder.
# Usage: tarball.sh <build folder> <work folder>
set -euo pipefail
build=$1 work=$2
fail() { echo "tarball: FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/unpacked"
cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$work/out" >"$work/cpack.log" || fail "cpack failed"
tarballs=("$work"/out/tarnholt-7.0-*.tar.gz)
[ -f "${tarballs[0]}" ] || fail "no tarball"
tar -xzf "${tarballs[0]}" -C "$work/unpacked"
top=("$work"/unpacked/*)
[ ${#top[@]} -eq 1 ] && [ -d "${top[0]}" ] || fail "the tarball does not hold one folder"
dir=${top[0]}
for f in Tarnholt7 Uninstall tarnholt-replay desktop-entries; do
  [ -x "$dir/$f" ] || fail "$f is missing or not executable"
  if [ "$(head -c 4 "$dir/$f" | tail -c 3)" = ELF ]; then
    ! ldd "$dir/$f" | grep -q 'not found' || fail "$f misses libraries: $(ldd "$dir/$f" | grep 'not found')"
  fi
done
[ -s "$dir/Tarnholt7.hlp" ] || fail "no guide"
for d in levels save skins icons; do [ -d "$dir/$d" ] || fail "no folder $d"; done
status=0
"$dir/tarnholt-replay" --lives 1 --bombs 0 --builtin 1 "$(dirname "$0")/../../assets/levels/src/level01.tape" >/dev/null || status=$?
[ $status -eq 0 ] || fail "the unpacked replay tool did not win level 1 (status $status)"
echo "tarball: ok, $(basename "${tarballs[0]}")"
