#!/usr/bin/env bash
# Builds the release preset and prints the strategy engine's benchmark figures.
# Extra arguments go to the benchmark, e.g. bench/strategy/run.sh --benchmark_filter=Deal
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-2}" --target strategy_benchmarks
echo "== build/release/bench/strategy/strategy_benchmarks $* =="
build/release/bench/strategy/strategy_benchmarks "$@"
