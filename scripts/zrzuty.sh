#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the program into docs/: the main window
# in the result state (okno.png), the chart settings window (opcje.png), the
# expression help (pomoc.png), the course of a search (przebieg.png) and its
# map (mapa.png, which the help page shows too), by
# the small tool tools/zrzuty.cpp; then gnuplot's plot windows (wykres.png,
# and droga.png: a Hooke-Jeeves path on Rosenbrock's function), by the real
# gnuplot test, which opens them. All on a virtual X server (Xvfb), with the
# real fonts of the xcb platform.
#   scripts/zrzuty.sh [BUILD_DIR]      (default build-zrzuty)
set -euo pipefail
cd "$(dirname "$0")/.."
budowa=${1:-build-zrzuty}
cmake -S . -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINIM_TESTS=ON -DMINIM_BENCH=OFF >/dev/null
cmake --build "$budowa" --target zrzuty plot_tst_PolecenieWykresu
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$budowa/zrzuty" docs
MINIM_ZRZUT_WYKRESU="$PWD/docs/wykres.png" MINIM_ZRZUT_DROGI="$PWD/docs/droga.png" \
  QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$budowa/tests/plot_tst_PolecenieWykresu" prawdziwyGnuplot
