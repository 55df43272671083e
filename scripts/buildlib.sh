# Shared by scripts/build, scripts/test and scripts/test-sanitizers: configure,
# build and test with a few lines of progress instead of the whole compiler
# and test output, which goes to a log in the build folder and is shown where
# something failed.

# The progress filters read their input a line at a time with bash's read,
# so that each line is shown when its step happens: awk (Debian's mawk) reads
# a pipe in blocks and would hold the lines back until a block is full.

# Ninja's "[i/N] ..." lines: a line at every tenth of the steps, and the last.
build_progress() {
  local line step total tenth shown=0 pattern='^\[([0-9]+)/([0-9]+)\] '
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ $pattern ]]; then
      step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
      tenth=$((step * 10 / total))
      if ((tenth > shown || step == total)); then
        echo "  building: step $step of $total"
        shown=$tenth
      fi
    elif [[ $line == "ninja: no work to do"* ]]; then
      echo "  up to date"
    fi
  done
}

# CTest's "i/N Test ..." lines: a line at every tenth of the tests, and the
# summary.
test_progress() {
  local line n total tenth shown=0 pattern='^ *([0-9]+)/([0-9]+) Test'
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ $pattern ]]; then
      n=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
      tenth=$((n * 10 / total))
      if ((tenth > shown)); then
        echo "  testing: $n of $total done"
        shown=$tenth
      fi
    fi
    if [[ $line == *"tests passed"* || $line == *"tests failed"* ]]; then
      echo "  $line"
    fi
  done
}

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
  if ! cmake --build "$dir" -j2 "${targets[@]}" 2>&1 | tee "$log" | build_progress; then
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
  if ctest --test-dir "$dir" -j2 --output-on-failure 2>&1 | tee "$log" | test_progress; then
    echo "  tested in $((SECONDS - start)) s"
    return 0
  fi
  # Everything but the lines of tests that started or passed: the failed
  # tests' output and the summary.
  grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log" | tail -n 400
  echo "Testing $dir/ failed (the whole log: $log)." >&2
  return 1
}
