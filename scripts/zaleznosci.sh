#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if
# any is missing. Runs apt-get as root, through sudo otherwise.
set -euo pipefail

PAKIETY=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
  gnuplot-qt
  libbenchmark-dev libmuparser-dev libasmjit-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64 wine wine64
  xvfb xauth x11-utils xdotool imagemagick
  locales
  desktop-file-utils
)
if [ "${1:-}" = "--run" ]; then
  PAKIETY=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev
           libqt6opengl6-dev qt6-translations-l10n libgl-dev gnuplot-qt libasmjit-dev)
fi

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    brakujace+=("$p")
  fi
done

if [ ${#brakujace[@]} -gt 0 ]; then
  echo "Installing: ${brakujace[*]}"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${brakujace[@]}"
fi
