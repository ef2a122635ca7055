#!/usr/bin/env bash
# Runs every benchmark of a build folder: bench/run.sh BUILD
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
