#!/usr/bin/env bash
# Whole-process start of quorbix-editor, from exec to its window painted and the process gone, against
# bare-qt-window, the smallest Qt program that shows a QMainWindow. Both leave as soon as their window
# has been painted (QUORBIX_QUIT_WHEN_SHOWN=1), under the offscreen platform. Wall time with hyperfine
# (3 warm-up runs), peak memory with /usr/bin/time -v (the median of 5 runs); prints both ratios.
# Usage: bench/startup.sh [BUILD]   (BUILD defaults to build; RUNS=N runs each, default 30)
set -euo pipefail

build=${1:-build}
editor=$(realpath "$build/src/app/quorbix-editor")
bare=$(realpath "$build/bench/bare-qt-window")
runs=${RUNS:-30}
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing: run scripts/install-deps.sh" >&2
    exit 1
  }
done

export QT_QPA_PLATFORM=offscreen QUORBIX_QUIT_WHEN_SHOWN=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A program that does not leave by itself would stall the timing: make sure both do.
for program in "$editor" "$bare"; do
  timeout 30 "$program" >/dev/null 2>&1 || {
    echo "$program did not show its window and quit by itself" >&2
    exit 1
  }
done

hyperfine --shell=none --warmup 3 --runs "$runs" --style none --export-csv times.csv "$editor" "$bare" >/dev/null
awk -F, 'NR == 2 { e = $2; es = $3 } NR == 3 { b = $2; bs = $3 } END {
  printf "start to shown and gone   quorbix-editor %7.2f ms (sd %5.2f)   bare-qt-window %7.2f ms (sd %5.2f)   ratio %4.2f\n",
         e * 1000, es * 1000, b * 1000, bs * 1000, e / b }' times.csv

# Median of 5 runs of the peak resident set size, in KiB.
peak_kib() {
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v -o time.txt "$1" >/dev/null 2>&1
    sed -n 's/^\tMaximum resident set size (kbytes): //p' time.txt
  done | sort -n | sed -n 3p
}
editor_kib=$(peak_kib "$editor")
bare_kib=$(peak_kib "$bare")
awk -v e="$editor_kib" -v b="$bare_kib" 'BEGIN {
  printf "peak resident memory      quorbix-editor %7.1f MiB              bare-qt-window %7.1f MiB              ratio %4.2f\n",
         e / 1024, b / 1024, e / b }'
