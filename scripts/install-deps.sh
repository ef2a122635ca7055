#!/usr/bin/env bash
# Installs every Debian package that building, testing, packaging and running the editor need.
# Idempotent: does nothing (and never touches the network) when everything is present.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # pictures of puzzles as SVG
  qt6-svg-dev
  libcli11-dev nlohmann-json3-dev
  # spelling: the checker and the American English dictionary
  libnuspell-dev hunspell-en-us
  # tests, sanitizers, fuzzing, benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev hyperfine
  # the proof sheet's pages and text read back by the tests
  poppler-utils
  clang libclang-rt-14-dev
  # running the window headless (with a window manager), using its clipboard and looking at it;
  # metric-compatible fonts for Arial and MS Sans Serif
  xvfb xauth x11-xserver-utils xdotool xclip imagemagick openbox fonts-liberation fonts-dejavu-core
  # reading the window's accessibility tree as a screen reader does: the AT-SPI bus and its Python
  # bindings, on a session bus of the test's own
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0
  # packaging: the fixed-size icons, the package and its checks; timing peak memory
  desktop-file-utils appstream shared-mime-info dpkg-dev file time librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
