#!/usr/bin/env bash
# Whole-process time of quorbix-pdb against cat of the same files (the cost of reading them):
# building a database of 254 puzzles from a text file, and checking 1,000 database files (and, to
# show what check adds, info over the same files).
# Usage: bench/cli.sh [BUILD]   (BUILD defaults to build; needs hyperfine from scripts/install-deps.sh)
set -euo pipefail

build=${1:-build}
tool=$(realpath "$build/src/cli/quorbix-pdb")
runs=${RUNS:-30}
source "$(dirname "$0")/common.sh"
enter_work_folder

write_puzzles >puzzles.txt

"$tool" build puzzles.pdb --from puzzles.txt >/dev/null
mkdir files
for i in $(seq -w 1 1000); do cp puzzles.pdb "files/$i.pdb"; done
file_list=$(printf 'files/%s.pdb ' $(seq -w 1 1000))

# Times the tool's command against cat's and prints both means (with standard deviations) and their ratio.
compare() {
  local what=$1
  hyperfine --shell=none --warmup 3 --runs "$runs" --style none --export-csv times.csv "$2" "$3" >/dev/null
  awk -F, -v w="$what" 'NR == 2 { t = $2; ts = $3 } NR == 3 { c = $2; cs = $3 } END {
    printf "%-36s quorbix-pdb %8.2f ms (sd %5.2f)   cat %6.2f ms (sd %5.2f)   ratio %5.1f\n",
           w, t * 1000, ts * 1000, c * 1000, cs * 1000, t / c }' times.csv
}

compare "build 254 puzzles from a text file" "$tool build built.pdb --from puzzles.txt --force" "cat puzzles.txt"
compare "check 1,000 database files" "$tool check $file_list" "cat $file_list"
# Reading and counting alone, without the phrase of every puzzle that check compares.
compare "info 1,000 database files" "$tool info $file_list" "cat $file_list"
