#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer of the Windows program (packaging/windows/
# minimalizacja.nsi) from a build of scripts/windows-gui.sh, checked under
# wine: it installs silently (/S) into Program Files with its Start-menu
# entry, the installed program starts, and the uninstaller removes it all.
#
#   scripts/windows-instalator.sh BUILD_DIR   -> BUILD_DIR/minimalizacja-VERSION-setup.exe
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=$(cd "$1" && pwd)
WERSJA=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUDOWA/CMakeCache.txt")
PLIKI=$BUDOWA/instalacja
INSTALATOR=$BUDOWA/minimalizacja-$WERSJA-setup.exe

rm -rf "$PLIKI"
cmake --install "$BUDOWA" --prefix "$PLIKI" >/dev/null
x86_64-w64-mingw32-strip "$PLIKI/minimalizacja.exe"
makensis -V2 -DWERSJA="$WERSJA" -DPLIKI="$PLIKI" -DWYJSCIE="$INSTALATOR" \
  packaging/windows/minimalizacja.nsi
echo "installer: $INSTALATOR ($(du -h "$INSTALATOR" | cut -f1))"

# Under wine, in a prefix of its own.
export WINEPREFIX=$BUDOWA/wine-instalator WINEDEBUG=-all
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
wine "$INSTALATOR" /S
wineserver -w
katalog="$WINEPREFIX/drive_c/Program Files/Minimalizacja"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Minimalizacja.lnk"
blad() { echo "windows-instalator.sh: $*" >&2; exit 1; }
for f in minimalizacja.exe qt.conf translations/qtbase_pl.qm odinstaluj.exe; do
  [ -f "$katalog/$f" ] || blad "the installation lacks $f"
done
[ -f "$menu" ] || blad "no Start-menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Minimalizacja' \
  /v DisplayVersion | grep -q "$WERSJA" || blad "no entry among the installed programs"
# The installed program starts and keeps running (a second under Xvfb).
xvfb-run -a timeout 20 bash -c '
  wine "$1" & p=$!
  sleep 8
  kill -0 $p' _ "$katalog/minimalizacja.exe" || blad "the installed program did not start"
wineserver -k || true
wine "$katalog/odinstaluj.exe" /S
wineserver -w
# The uninstaller copies itself away and ends at once; its copy removes the files.
for _ in $(seq 30); do [ -e "$katalog" ] || break; sleep 1; done
[ ! -e "$katalog" ] || blad "the uninstaller left $katalog"
[ ! -e "$menu" ] || blad "the uninstaller left the Start-menu entry"
echo "installer: installs silently, starts, uninstalls"
wineserver -k || true
rm -rf "$WINEPREFIX"
