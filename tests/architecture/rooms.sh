#!/usr/bin/env bash
# The rooms' includes run one way: each room of src/ includes only the rooms below it, the Qt-free
# rooms include no Qt, and the editor's rooms form the order dialogs, shell, the command rooms (which
# know nothing of one another), window. Prints every include that breaks it; fails when there is one.
set -euo pipefail
src=${1:?usage: rooms.sh SRC_FOLDER}

# What each room may include besides itself.
declare -A allowed=(
  [text]=""
  [database]="text"
  [board]="database text"
  [spelling]="board database text"
  [interchange]="board database text"
  [cli]="interchange spelling board database text"
  [render]="board database text spelling"
  [monitors]=""
  [app/dialogs]=""
  [app/shell]="app/dialogs monitors spelling board database text"
  [app/boardedit]="app/shell app/dialogs board database text"
  [app/files]="app/shell app/dialogs interchange board database text"
  [app/spellcheck]="app/shell app/dialogs spelling board database text"
  [app/puzzlelist]="app/shell app/dialogs spelling board database text monitors"
  [app/help]="app/shell app/dialogs"
  [app/window]="app/boardedit app/files app/spellcheck app/puzzlelist app/help app/shell app/dialogs render spelling board database text monitors"
)
qt_free="text database board spelling interchange cli"

broken=0
for room in "${!allowed[@]}"; do
  [ -d "$src/$room" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    included=${line#*\"}
    included=${included%%\"*}
    case $included in
      */*) ;;
      *) continue ;; # a generated header such as QuorbixVersion.h
    esac
    target=${included%/*}
    # The editor's rooms are two levels deep; the others one.
    [[ $target == app/*/* ]] && target=$(echo "$target" | cut -d/ -f1-2)
    [ "$target" = "$room" ] && continue
    if [[ " ${allowed[$room]} " != *" $target "* ]]; then
      echo "$file includes \"$included\": $room may not reach $target"
      broken=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "$src/$room" | sed 's/:[0-9]*:/:/')
  if [[ " $qt_free " == *" $room "* ]] &&
     grep -rln --include='*.h' --include='*.cpp' -E '^#include <Q[A-Za-z]*>' "$src/$room"; then
    echo "room $room includes Qt, which it must not"
    broken=1
  fi
done
exit $broken
