#!/usr/bin/env bash
# Builds the release preset and prints the machine core's benchmark figures.
# Extra arguments go to the benchmark, e.g. bench/core/run.sh --benchmark_filter=Hand
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-2}" --target core_benchmarks
echo "== build/release/bench/core/core_benchmarks $* =="
build/release/bench/core/core_benchmarks "$@"
