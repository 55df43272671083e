# Shared by scripts/build, scripts/test and scripts/test-sanitizers: configure,
# build and test with a few lines of progress instead of the whole compiler
# and test output, which goes to a log in the build folder and is shown where
# something failed.

# configure DIR [CMAKE_ARGS...]
configure() {
  local dir=$1; shift
  mkdir -p "$dir"
  echo "Configuring $dir/"
  if ! cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log"
    echo "Configuring $dir/ failed." >&2
    return 1
  fi
}

# build_with_progress DIR [TARGET...]: a line at every tenth of the steps.
build_with_progress() {
  local dir=$1; shift
  local log=$dir/build.log start=$SECONDS
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  if ! cmake --build "$dir" -j2 "${targets[@]}" 2>&1 | tee "$log" | awk '
      /^\[[0-9]+\/[0-9]+\] / {
        split(substr($1, 2, length($1) - 2), step, "/")
        tenth = int(step[1] * 10 / step[2])
        if (tenth > shown || step[1] == step[2]) {
          printf "  building: step %d of %d\n", step[1], step[2]; shown = tenth; fflush()
        }
        next
      }
      /^ninja: no work to do/ { print "  up to date"; fflush() }'; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log" | tail -n 80
    echo "Building $dir/ failed (the whole log: $log)." >&2
    return 1
  fi
  echo "  built in $((SECONDS - start)) s"
}

# run_tests DIR: a line at every tenth of the tests; the output of the
# failed ones when any fails.
run_tests() {
  local dir=$1 log=$1/test.log start=$SECONDS
  echo "Testing $dir/"
  if ctest --test-dir "$dir" -j2 --output-on-failure 2>&1 | tee "$log" | awk '
      /^ *[0-9]+\/[0-9]+ Test/ {
        split($1, n, "/"); tenth = int(n[1] * 10 / n[2])
        if (tenth > shown) { printf "  testing: %d of %d done\n", n[1], n[2]; shown = tenth; fflush() }
      }
      /tests passed|tests failed/ { print "  " $0; fflush() }'; then
    echo "  tested in $((SECONDS - start)) s"
    return 0
  fi
  # Everything but the lines of tests that started or passed: the failed
  # tests' output and the summary.
  grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log" | tail -n 400
  echo "Testing $dir/ failed (the whole log: $log)." >&2
  return 1
}
