#!/usr/bin/env bash
# The build and test progress of scripts/buildlib.sh shows each line when its
# step happens, not in a burst at the end: stand-ins for cmake and ctest print
# ninja's and CTest's lines one a second, and before each next line wait
# until the progress line of the last one has come out of the filter. A
# filter that holds lines back (awk reading the pipe in blocks) leaves the
# stand-in waiting, and it gives up after 20 s.
# Usage: progress_live.sh <scripts/buildlib.sh> <work folder>
set -euo pipefail
buildlib=$1 work=$2
rm -rf "$work"
mkdir -p "$work/bin" "$work/build"

# A stand-in printing its lines a second apart; each waits for its progress
# line (a pattern) in the captured output before the next is printed.
# stand_in NAME LINE PATTERN [LINE PATTERN ...]
stand_in() {
  local name=$1; shift
  {
    echo '#!/usr/bin/env bash'
    echo "out='$work/progress.out'"
    echo 'await() {'
    echo '  for _ in $(seq 1 200); do grep -qE "$1" "$out" 2>/dev/null && return 0; sleep 0.1; done'
    echo '  echo "NOT SHOWN: $1" >>"$out.late"; exit 1'
    echo '}'
    while [ $# -gt 0 ]; do
      printf 'echo %q\n' "$1"
      [ -n "$2" ] && printf 'await %q\n' "$2"
      echo 'sleep 1'
      shift 2
    done
  } >"$work/bin/$name"
  chmod +x "$work/bin/$name"
}

stand_in cmake \
  "[1/4] Building CXX object a.o" "step 1 of 4" \
  "[2/4] Building CXX object b.o" "step 2 of 4" \
  "[3/4] Building CXX object c.o" "step 3 of 4" \
  "[4/4] Linking CXX executable d" "step 4 of 4"
stand_in ctest \
  "    Start 1: one" "" \
  "1/4 Test #1: one ..............   Passed    0.01 sec" "1 of 4 done" \
  "2/4 Test #2: two ..............   Passed    0.01 sec" "2 of 4 done" \
  "3/4 Test #3: three ............   Passed    0.01 sec" "3 of 4 done" \
  "4/4 Test #4: four .............   Passed    0.01 sec" "4 of 4 done" \
  "100% tests passed, 0 tests failed out of 4" "100% tests passed"

PATH="$work/bin:$PATH"
# shellcheck source=/dev/null
source "$buildlib"
status=0
{ build_with_progress "$work/build" && run_tests "$work/build"; } >"$work/progress.out" 2>&1 || status=$?
cat "$work/progress.out"
if [ -e "$work/progress.out.late" ]; then
  echo "FAIL: a progress line did not appear when its step happened: $(cat "$work/progress.out.late")" >&2
  exit 1
fi
[ "$status" = 0 ] || { echo "FAIL: the stand-in build and test ended with $status" >&2; exit 1; }
for want in "step 1 of 4" "step 4 of 4" "testing: 4 of 4 done" "100% tests passed"; do
  grep -q "$want" "$work/progress.out" || { echo "FAIL: no line '$want'" >&2; exit 1; }
done
echo "ok"
