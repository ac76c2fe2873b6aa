#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the program's icon from minimalizacja.svg. The
# PNGs are committed, so building and packaging never need this script; run
# it (needs rsvg-convert from librsvg2-bin and ImageMagick) after changing
# the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
  mkdir -p "png/${n}x${n}"
  rsvg-convert -w "$n" -h "$n" minimalizacja.svg -o "png/${n}x${n}/minimalizacja.png"
done
# The Windows icon (program and installer): every size in one .ico
# (ImageMagick's convert).
convert png/{16x16,32x32,48x48,64x64,128x128,256x256}/minimalizacja.png ../windows/minimalizacja.ico
