#!/usr/bin/env bash
# Runs a fuzz target for a number of seconds, seeded with the test fixtures. A crash, a hang or a
# sanitizer report makes it exit non-zero.
set -euo pipefail
target=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/data/*.pdb "$corpus"/
# A target's own seeds, where it has them.
if [ -d "$root/fuzz/seeds/$(basename "$target")" ]; then cp "$root/fuzz/seeds/$(basename "$target")"/* "$corpus"/; fi
"$target" -artifact_prefix="$(dirname "$target")/" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=32768 -print_final_stats=1 "$corpus"
