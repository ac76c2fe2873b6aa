#!/usr/bin/env bash
# Takes the README's screenshots of the program into docs/: the main window
# in the result state (okno.png), the chart settings window (opcje.png) and
# the expression help (pomoc.png). Runs the small tool tools/zrzuty.cpp on
# a virtual X server (Xvfb), with the real fonts of the xcb platform.
#   scripts/zrzuty.sh [BUILD_DIR]      (default build-zrzuty)
set -euo pipefail
cd "$(dirname "$0")/.."
budowa=${1:-build-zrzuty}
cmake -S . -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINIM_TESTS=OFF -DMINIM_BENCH=OFF >/dev/null
cmake --build "$budowa" --target zrzuty
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$budowa/zrzuty" docs
