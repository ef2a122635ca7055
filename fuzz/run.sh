#!/usr/bin/env bash
# Runs every fuzz target of a build's fuzz folder, splitting the seconds evenly between them, each
# seeded with its fixtures. A crash, a hang, a broken property or a sanitizer report makes it exit
# non-zero. Usage: fuzz/run.sh FUZZ_FOLDER [SECONDS]
set -euo pipefail
folder=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
# Undefined behaviour stops the run like any other finding.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
targets=(fuzz_decode fuzz_build_input fuzz_phrase_key)
share=$((seconds / ${#targets[@]}))
# In memory where the system has it: build's target writes and syncs every input it accepts. The
# folder is removed however the run ends, a target's crash included.
work=$(mktemp -d -p /dev/shm quorbix-fuzz-run.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORBIX_FUZZ_FOLDER=$work/output
mkdir "$QUORBIX_FUZZ_FOLDER"

for target in "${targets[@]}"; do
  corpus=$work/$target
  mkdir "$corpus"
  case $target in
    # 4 KiB holds every path of the decoder (a list of 256 entries may share one record, as a
    # fixture does); the 21 KB databases made each run some thirty times slower.
    fuzz_decode) cp "$root"/tests/data/*.pdb "$corpus"/; max_len=4096 ;;
    # Puzzles of 75 bytes one after another: the ends of the fixtures, whose last records are puzzles.
    fuzz_phrase_key)
      for fixture in "$root"/tests/data/*.pdb; do tail -c 4800 "$fixture" >"$corpus/$(basename "$fixture")"; done
      max_len=4800 ;;
    *) cp "$root/fuzz/seeds/$target"/* "$corpus"/; max_len=32768 ;;
  esac
  echo "== $target, $share s"
  # The target's own status decides; the filter that shortens its output may find nothing to show.
  set +e
  "$folder/$target" -artifact_prefix="$folder/" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 "$corpus" 2>&1 | tee "$work/$target.log" |
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|property broken|SUMMARY)'
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/$target.log"
    echo "$target failed (exit status $status); the input that broke it is in $folder/" >&2
    exit "$status"
  fi
done
awk '/^stat::number_of_executed_units/ { runs += $NF } END { printf "runs over every target: %d\n", runs }' "$work"/*.log
