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

# Builds COUNT packs of 254 puzzles each into FOLDER (FOLDER/0001.pdb and so on) with TOOL, no phrase
# in two packs and none twice in a pack: varied ("THE ROSE MOUSE CLIMBS AT PARK"), numbered, told apart
# by a letter or two ("PUZZLE NUMBER AB OF KIT XYZ"), or repeats: the varied packs, each but the first
# with five phrases of the pack before it (its puzzles 1, 51, 101, 151 and 201 have the phrases of
# puzzles 2, 52, 102, 152 and 202 there).
write_packs() {
  local kind=$1 count=$2 folder=$3 tool=$4
  mkdir -p "$folder"
  awk -v count="$count" -v kind="$kind" -v folder="$folder" '
    function phrase(f, p,   n, x) {
      if (kind == "numbered") {
        return sprintf("PUZZLE NUMBER %s%s OF KIT %s%s%s", L[int(p / 26) + 1], L[p % 26 + 1],
                       L[int(f / 676) % 26 + 1], L[int(f / 26) % 26 + 1], L[f % 26 + 1])
      }
      if (kind == "repeats" && f > 0 && p % 50 == 0 && p < 250) {
        f = f - 1 # the phrase of the next puzzle of the pack before, which is its own
        p = p + 1
      }
      n = f * 254 + p
      x = (n * 640001) % 1048576 # each n its own four words
      return sprintf("THE %s %s %s AT %s", a[x % 32 + 1], b[int(x / 32) % 32 + 1], c[int(x / 1024) % 32 + 1],
                     d[int(x / 32768) % 32 + 1])
    }
    BEGIN {
      split("RED BLUE GREEN GOLD SILVER BLACK WHITE PINK GREY BROWN AMBER CORAL IVORY JADE LILAC OLIVE " \
            "PEACH PLUM ROSE RUBY SAGE TAN TEAL ONYX AZURE BEIGE CREAM EBONY FAWN LEMON MINT NAVY", a, " ")
      split("CAT DOG FOX OWL BEAR WOLF HARE DEER GOAT LION MOLE MOTH NEWT SEAL SWAN TOAD TIGER ZEBRA CRANE " \
            "EAGLE HERON HORSE LLAMA MOUSE OTTER PANDA RAVEN SHEEP SKUNK SNAIL STORK WHALE", b, " ")
      split("SLEEPS RUNS SINGS DANCES HIDES JUMPS WAITS SWIMS READS COOKS PAINTS DREAMS LAUGHS WRITES " \
            "SKATES ROAMS BAKES HUMS WANDERS CLIMBS RESTS SAILS KNITS PLAYS DIGS NAPS SIGHS WINKS YAWNS " \
            "BOWS NODS GRINS", c, " ")
      split("DAWN DUSK NOON HOME SEA LAKE PARK CAMP FARM FAIR PIER CAVE HILL DUNE DOCK BARN MALL ZOO POND " \
            "BAY GLEN MOOR PORT REEF WOOD YARD INN HALL ATTIC DEN LOFT MILL", d, " ")
      split("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z", L, " ")
      for (f = 0; f < count; f++) {
        name = sprintf("%s/%04d.txt", folder, f + 1)
        printf "# title: Pack %d\n", f + 1 > name
        for (p = 0; p < 254; p++) {
          printf "Animals\t%s\n", phrase(f, p) > name
        }
        close(name)
      }
    }'
  # Two builds at a time: each one syncs its file.
  find "$folder" -name '*.txt' -print0 | sed 's/\.txt\x0/\x0/g' |
    xargs -0 -P 2 -I{} "$tool" build {}.pdb --from {}.txt --force >/dev/null
  rm -f "$folder"/*.txt
}
