#!/usr/bin/env bash
# The rooms' includes run one way: each room of src/ includes only the rooms below it, the Qt-free
# rooms include no Qt, and the editor's rooms form the order dialogs and recovery, shell, the command
# rooms (which know nothing of one another, but for pictures, which writes its files as files does, and
# the puzzle list, whose copy and paste of whole puzzles pass import's checks), window. Prints every
# include that breaks it; fails when there is one.
set -euo pipefail
src=${1:?usage: rooms.sh SRC_FOLDER}

# What each room may include besides itself; a room inside another is a room of its own.
declare -A allowed=(
  [text]=""
  [database]="text"
  [board]="database text"
  [spelling]="board database text"
  [interchange]="board database text"
  [cli]="interchange spelling board database text"
  [render]="spelling board database text"
  [render/tool]="render cli interchange spelling board database text"
  [monitors]=""
  [app/dialogs]=""
  [app/recovery]="database text"
  [app/shell]="app/recovery app/dialogs monitors spelling board database text"
  [app/boardedit]="app/shell app/dialogs board database text"
  [app/files]="app/shell app/recovery app/dialogs render interchange spelling board database text"
  [app/pictures]="app/files app/shell app/dialogs render interchange board database text"
  [app/spellcheck]="app/shell app/dialogs spelling board database text"
  [app/puzzlelist]="app/files app/shell app/dialogs interchange spelling board database text monitors"
  [app/help]="app/shell app/dialogs"
  [app/window]="app/boardedit app/files app/pictures app/spellcheck app/puzzlelist app/help app/shell app/recovery app/dialogs render spelling board database text monitors"
)
qt_free=" text database board spelling interchange cli "

# The room a path below src/ belongs to: the longest room that holds it.
room_of() {
  local path=$1 best=""
  for room in "${!allowed[@]}"; do
    if [[ $path == "$room"/* && ${#room} -gt ${#best} ]]; then
      best=$room
    fi
  done
  echo "$best"
}

broken=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  room=$(room_of "$relative")
  [ -n "$room" ] || continue
  while IFS= read -r included; do
    [[ $included == */* ]] || continue # a generated header such as QuorbixVersion.h
    target=$(room_of "$included")
    [ -z "$target" ] || [ "$target" = "$room" ] && continue
    if [[ " ${allowed[$room]} " != *" $target "* ]]; then
      echo "$relative includes \"$included\": $room may not reach $target"
      broken=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  if [[ $qt_free == *" $room "* ]] && grep -q -E '^#include <Q[A-Za-z]*>' "$file"; then
    echo "$relative includes Qt, which room $room must not"
    broken=1
  fi
done < <(find "$src" -name '*.h' -o -name '*.cpp')
exit $broken
