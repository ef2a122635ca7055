# Sourced by the benchmark scripts: write_puzzles prints 254 different puzzles as quorbix-pdb build reads
# text ("Animals", a tab, "THE RED CAT SLEEPS AT DAWN" and so on), so that check finds nothing to report.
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
