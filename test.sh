#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a normal build and a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Then each fuzz target runs for a bounded time.
#   FUZZ_SECONDS=N   seconds per fuzz target (default 30; 0 skips fuzzing)
#   FUZZ_SEED=N      libFuzzer seed (default 1, so a run here retraces what CI runs; 0 picks one)
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${FUZZ_SECONDS:-30}
fuzz_seed=${FUZZ_SEED:-1}
summary=()

run_suite() {
  local name=$1 dir=$2; shift 2
  echo "=== $name build ==="
  cmake -S . -B "$dir" -G Ninja -DORVANTO_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "=== $name tests ==="
  local cases=0
  for program in "$dir"/tests/*_tests; do
    [ -x "$program" ] || continue
    cases=$((cases + $(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests | grep -c '^  ')))
  done
  if ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${ctest_exclude:+-E "$ctest_exclude"} \
       | tee "$dir/ctest.log"; then
    summary+=("$name: $(grep -E 'tests passed' "$dir/ctest.log" | tail -1) ($cases test cases)")
  else
    summary+=("$name: FAILED ($(grep -E 'tests passed|tests failed' "$dir/ctest.log" | tail -1))")
    return 1
  fi
}

status=0
run_suite "normal" build/test -DCMAKE_BUILD_TYPE=Release -DORVANTO_BUILD_BENCH=ON || status=1

# The sanitizer build is also the fuzzing build: clang, AddressSanitizer and UndefinedBehavior-
# Sanitizer, with the coverage the fuzz targets need, so the layers are compiled once for both.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export CXX=clang++
# The configuration round trip drives the window with xdotool at a person's pace; under the
# sanitizers the program runs several times slower than those pauses, so it runs in the normal
# build only (the start check still runs here).
ctest_exclude=e2e_configuration_round_trip
run_suite "sanitizers" build/asan -DCMAKE_BUILD_TYPE=Debug -DORVANTO_SANITIZE=ON -DORVANTO_BUILD_BENCH=OFF \
  -DORVANTO_BUILD_FUZZ=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" || status=1
unset CXX ctest_exclude

if [ "$fuzz_seconds" -gt 0 ]; then
  echo "=== fuzz targets (${fuzz_seconds}s each) ==="
  for target in build/asan/fuzz/*_fuzz; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    seconds=$fuzz_seconds
    # The RTF reader is the largest parser; it gets twice the time.
    [ "$name" = rtf_reader_fuzz ] && seconds=$((fuzz_seconds * 2))
    work="build/asan/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    # A fixed seed and Qt's hash seed make the run retrace the same inputs on every machine.
    if QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 "$target" -seed="$fuzz_seed" -max_total_time="$seconds" \
         -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" "${seeds[@]}" >"build/asan/$name.log" 2>&1; then
      summary+=("fuzz $name: ${seconds}s, no failure")
    else
      summary+=("fuzz $name: FAILED (see build/asan/$name.log)")
      tail -40 "build/asan/$name.log"
      status=1
    fi
  done
fi

echo
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
exit $status
