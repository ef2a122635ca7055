#!/usr/bin/env bash
# Reads the editor's window as a screen reader does: the real program on an X server, its
# accessibility tree over the AT-SPI bus of a session bus of the test's own, read with the AT-SPI
# Python bindings. Exit status 77 (skipped) when a tool is missing.
# Usage: accessibility-tree.sh EDITOR DATABASE
set -euo pipefail
editor=$1
database=$2
here=$(cd "$(dirname "$0")" && pwd)

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon /usr/bin/python3 "$launcher"; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null; then
  echo "skipped: the AT-SPI Python bindings are not installed (scripts/install-deps.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$work/bus.pid" ] && kill "$(cat "$work/bus.pid")" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"

dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid" >"$work/bus.address"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)

# The program's settings and data stay in the test's folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME"
cp "$database" "$work/puzzles.pdb"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$editor" "$work/puzzles.pdb" >"$work/editor.log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/read-accessibility-tree.py"; then
  echo "--- editor:"; cat "$work/editor.log"
  exit 1
fi
