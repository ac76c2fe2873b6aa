#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the program's icon from minimalizacja.svg. The
# PNGs are committed, so building and packaging never need this script; run
# it (needs rsvg-convert from librsvg2-bin) after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
  mkdir -p "png/${n}x${n}"
  rsvg-convert -w "$n" -h "$n" minimalizacja.svg -o "png/${n}x${n}/minimalizacja.png"
done
