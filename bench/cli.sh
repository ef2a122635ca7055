#!/usr/bin/env bash
# Whole-process time of quorbix-pdb against cat of the same files (the cost of starting a process and
# reading them): building a database of 254 puzzles from a text file; checking 1,000 different packs
# of 254 puzzles (varied phrases, numbered phrases told apart by a letter or two, and packs that repeat
# phrases of the pack before), on one core (--jobs 1) and on all; and info over the same files.
# Usage: bench/cli.sh [BUILD [OTHER_BUILD...]]   (BUILD defaults to build; each other build, such as
# one of main kept aside, is timed in the same hyperfine run; needs hyperfine from
# scripts/install-deps.sh)
set -euo pipefail

builds=("${@:-build}")
tools=()
for build in "${builds[@]}"; do
  tools+=("$(realpath "$build/src/cli/quorbix-pdb")")
done
runs=${RUNS:-30}
source "$(dirname "$0")/common.sh"
enter_work_folder

write_puzzles >puzzles.txt
for kind in varied numbered repeats; do
  write_packs "$kind" 1000 "$kind" "${tools[0]}"
done
files() { printf "$1/%s.pdb " $(seq -w 1 1000); }

# Times the floor and a command of each build (TOOL in it stands for the build's quorbix-pdb) in one
# hyperfine run, and prints the means with their standard deviations and each build's ratio to the
# floor. A check without --jobs checks on one thread: it is timed on the one-core lines, without
# "--jobs 1", and left out of the others. Exit statuses are not looked at (check finds the repeats).
compare() {
  local what=$1 floor=$2 command=$3 commands=() names=() i
  for i in "${!tools[@]}"; do
    local line=$command
    if [[ $line == "TOOL check"* ]] && ! "${tools[$i]}" check --help | grep -q -- --jobs; then
      [[ $line == *"--jobs 1"* ]] || continue
      line=${line/--jobs 1 /}
    fi
    commands+=("${line//TOOL/${tools[$i]}}")
    names+=("${builds[$i]}")
  done
  hyperfine --shell=none --ignore-failure --warmup 3 --runs "$runs" --style none --export-csv times.csv \
    "$floor" "${commands[@]}" >/dev/null 2>&1
  awk -F, -v what="$what" -v names="${names[*]}" 'BEGIN { split(names, name, " ") }
    NR == 2 { floor = $2; printf "%-40s cat %7.2f ms (sd %5.2f)", what, $2 * 1000, $3 * 1000 }
    NR > 2 { printf "   %s %7.2f ms (sd %5.2f) %5.2fx", name[NR - 2], $2 * 1000, $3 * 1000, $2 / floor }
    END { print "" }' times.csv
}

compare "build 254 puzzles from a text file" "cat puzzles.txt" "TOOL build built.pdb --from puzzles.txt --force"
for kind in varied numbered repeats; do
  compare "check 1,000 $kind packs, one core" "cat $(files "$kind")" "TOOL check --jobs 1 $(files "$kind")"
  compare "check 1,000 $kind packs, every core" "cat $(files "$kind")" "TOOL check $(files "$kind")"
done
# Reading and counting alone, without the phrases that check compares.
compare "info 1,000 varied packs" "cat $(files varied)" "TOOL info $(files varied)"

# The output does not depend on how many files are checked at a time.
for kind in varied numbered repeats; do
  "${tools[0]}" check --jobs 1 $(files "$kind") >one.txt || true
  "${tools[0]}" check $(files "$kind") >every.txt || true
  cmp -s one.txt every.txt || { echo "check of the $kind packs printed otherwise on every core" >&2; exit 1; }
done
echo "check printed the same with one thread and with one for each core: $(grep -c 'repeats the phrase' every.txt) repeats across the repeats packs"
