#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on the offscreen platform, one after the other.
#   scripts/run-benchmarks.sh                  every benchmark program (bench/*_bench)
#   scripts/run-benchmarks.sh dictionary_bench only the programs named
# Extra Google Benchmark options go in BENCH_ARGS (for example "--benchmark_filter=Sort").
# Timings are only comparable within one run on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
build=build/bench-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTO_BUILD_TESTS=OFF \
  -DORVANTO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for program in "$build"/bench/*_bench; do
    [ -x "$program" ] && programs+=("$(basename "$program")")
  done
fi

export QT_QPA_PLATFORM=offscreen
for name in "${programs[@]}"; do
  echo "=== $name ==="
  # shellcheck disable=SC2086
  "$build/bench/$name" ${BENCH_ARGS:-}
done
