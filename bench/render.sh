#!/usr/bin/env bash
# Whole-process time of quorbix-pdb proof and picture against their goals (a proof sheet of 254 puzzles
# within 1 s, a PNG of one board within 100 ms), and of quorbix-pdb-render run directly, to show what
# starting it through quorbix-pdb costs.
# Usage: bench/render.sh [BUILD]   (BUILD defaults to build; needs hyperfine from scripts/install-deps.sh)
set -euo pipefail

build=${1:-build}
tool=$(realpath "$build/src/cli/quorbix-pdb")
renderer=$(realpath "$build/src/cli/quorbix-pdb-render")
runs=${RUNS:-30}
source "$(dirname "$0")/common.sh"
enter_work_folder
write_puzzles >puzzles.txt
"$tool" build pack.pdb --from puzzles.txt --title "Bench Pack" >/dev/null

# Times one command and prints its mean (with standard deviation) beside its goal.
measure() {
  local what=$1 goal=$2
  if ! hyperfine --shell=none --warmup 3 --runs "$runs" --style none --export-csv times.csv "$3" >/dev/null 2>hyperfine.err; then
    cat hyperfine.err >&2
    exit 1
  fi
  awk -F, -v w="$what" -v g="$goal" 'NR == 2 { printf "%-44s %8.2f ms (sd %5.2f)   goal %5s ms\n",
    w, $2 * 1000, $3 * 1000, g }' times.csv
}

measure "proof, 254 puzzles, 43 pages" 1000 "$tool proof pack.pdb -o pack.pdf --force"
measure "proof --spelling, 254 puzzles" 1000 "$tool proof pack.pdb -o pack.pdf --force --spelling"
measure "picture of puzzle 1, PNG" 100 "$tool picture pack.pdb -o board.png --force"
measure "picture of puzzle 1, SVG" 100 "$tool picture pack.pdb -o board.svg --force"
measure "quorbix-pdb-render alone: proof" - "$renderer proof pack.pdb -o pack.pdf --force"
measure "quorbix-pdb-render alone: picture, PNG" - "$renderer picture pack.pdb -o board.png --force"
