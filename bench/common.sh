# Sourced by the benchmark scripts that time whole processes with hyperfine.

# Stops unless hyperfine (scripts/install-deps.sh) is installed, then enters a work folder that goes
# when the script ends.
enter_work_folder() {
  if ! command -v hyperfine >/dev/null; then
    echo "hyperfine is missing: run scripts/install-deps.sh" >&2
    exit 1
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}

# Prints 254 different puzzles as quorbix-pdb build reads text ("Animals", a tab, "THE RED CAT SLEEPS AT
# DAWN" and so on), so that check finds nothing to report.
write_puzzles() {
  local colours=(RED BLUE GREEN GOLD SILVER BLACK WHITE)
  local animals=(CAT DOG FOX OWL BEAR WOLF HARE)
  local verbs=(SLEEPS RUNS SINGS DANCES HIDES JUMPS WAITS)
  local count=0 c a v
  for c in "${colours[@]}"; do
    for a in "${animals[@]}"; do
      for v in "${verbs[@]}"; do
        if [ "$count" -lt 254 ]; then
          printf 'Animals\tTHE %s %s %s AT DAWN\n' "$c" "$a" "$v"
          count=$((count + 1))
        fi
      done
    done
  done
}
