#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Qt Test program of the Windows build under wine, as ctest's
# command: the results through a file beside the program, printed
# afterwards, so that ctest shows them (wine passes nothing of what Qt Test
# writes on its standard output). The exit code is the program's. wine
# hands no QT_* variable to the program either: the offscreen platform is
# set in the wine prefix's environment (scripts/windows-gui.sh), and wine
# needs a display (Xvfb) even for that.
#
#   pod_wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
program=$1
shift
wynik="${program%.exe}.wynik.txt"
rm -f "$wynik"
WINE=$(command -v wine64 || command -v wine)
"$WINE" "$program" "$@" -o "$wynik,txt"
kod=$?
[ -f "$wynik" ] && cat "$wynik"
exit $kod
