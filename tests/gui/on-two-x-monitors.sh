#!/usr/bin/env bash
# Runs a test program on a real X server laid out as two monitors side by side, the primary
# (1280 x 1024) right of a 1024 x 768 one, with a window manager, so that windows get their frames
# from it after they show. Exit status 77 (skipped) when Xvfb, xrandr or openbox is missing.
set -euo pipefail

for tool in Xvfb xrandr openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
server=
manager=
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset keeps the monitors when the last client leaves; -displayfd picks a free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 2304x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

xrandr --setmonitor VLEFT 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor '*VRIGHT' 1280/338x1024/270+1024+0 none >/dev/null

openbox >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The test needs no session bus; looking for one that is not there leaks inside libdbus, which the
# sanitizer build would report.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@"
