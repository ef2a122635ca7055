#!/usr/bin/env bash
# Runs every benchmark of a build folder, then times the editor's whole start and the pictures of
# quorbix-pdb: bench/run.sh BUILD
set -euo pipefail
build=${1:-build}
# The editor's benchmarks show windows; they need no display.
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
if [ -x "$build/src/app/quorbix-editor" ] && [ -x "$build/bench/bare-qt-window" ]; then
  echo "== startup.sh"
  bash "$(dirname "$0")/startup.sh" "$build"
fi
if [ -x "$build/src/cli/quorbix-pdb-render" ]; then
  echo "== render.sh"
  bash "$(dirname "$0")/render.sh" "$build"
fi
