#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer of the Windows program (packaging/windows/
# minimalizacja.nsi) and the portable zip beside it, from a build of
# scripts/windows-gui.sh, checked under wine in a prefix of its own, removed
# at the end (also on a failure):
# - the installer asks for no administrator rights (its manifest: asInvoker);
# - /S installs for the current user: into %LOCALAPPDATA%\Programs, the
#   user's Start menu (the shortcut starting in the user's folder) and the
#   user's list of installed programs, nothing into Program Files or HKLM;
#   the installed program starts; its uninstaller removes it all; the same
#   with /S /CURRENTUSER;
# - /S /ALLUSERS installs into Program Files, the common Start menu and HKLM
#   (wine's user has administrator rights), and uninstalls;
# - the zip holds the same files in one folder, and the program starts from
#   it;
# - wine's menu builder left nothing in the builder's ~/.local or ~/.config.
#
#   scripts/windows-instalator.sh BUILD_DIR
#     -> BUILD_DIR/minimalizacja-VERSION-setup.exe, BUILD_DIR/minimalizacja-VERSION-przenosna.zip
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=$(cd "$1" && pwd)
WERSJA=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUDOWA/CMakeCache.txt")
PLIKI=$BUDOWA/instalacja
INSTALATOR=$BUDOWA/minimalizacja-$WERSJA-setup.exe
ZIP=$BUDOWA/minimalizacja-$WERSJA-przenosna.zip

rm -rf "$PLIKI"
cmake --install "$BUDOWA" --prefix "$PLIKI" >/dev/null
x86_64-w64-mingw32-strip "$PLIKI/minimalizacja.exe"
makensis -V2 -INPUTCHARSET UTF8 -DWERSJA="$WERSJA" -DPLIKI="$PLIKI" -DWYJSCIE="$INSTALATOR" \
  packaging/windows/minimalizacja.nsi
echo "installer: $INSTALATOR ($(du -h "$INSTALATOR" | cut -f1))"

# The portable zip: the installed files in a folder Minimalizacja\, to be
# unpacked anywhere and started from there.
PRZENOSNA=$BUDOWA/przenosna
rm -rf "$PRZENOSNA" "$ZIP"
mkdir -p "$PRZENOSNA"
cp -r "$PLIKI" "$PRZENOSNA/Minimalizacja"
(cd "$PRZENOSNA" && zip -q -r -X "$ZIP" Minimalizacja)
rm -rf "$PRZENOSNA"
echo "portable zip: $ZIP ($(du -h "$ZIP" | cut -f1))"

blad() { echo "windows-instalator.sh: $*" >&2; exit 1; }
bash tests/windows/sprawdz_manifest.sh --uprawnienia "$INSTALATOR" >/dev/null ||
  blad "the installer's manifest asks for more than the user's rights"

# Under wine, in a prefix of its own, without wine's menu builder (which
# would turn every shortcut the installer makes into a menu entry, icons and
# .directory files of the builder's desktop).
export WINEPREFIX=$BUDOWA/wine-instalator WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
PULPIT=("$HOME/.local/share/applications" "$HOME/.config/menus" "$HOME/.local/share/desktop-directories"
        "$HOME/.local/share/icons")
znacznik=$(mktemp)
Sprzatnij() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$znacznik"
}
trap Sprzatnij EXIT
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true

# A Windows folder (C:\..., %VARIABLES%) as a path of this system.
Sciezka() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')" 2>/dev/null; }
# Whether the shortcut names `folder` as its working folder.
FolderSkrotu() {
  perl -e 'local $/; open(my $f, "<:raw", $ARGV[0]) or exit 2; my $d = <$f>;
           (my $w = $ARGV[1]) =~ s/(.)/$1\0/gs;
           exit((index($d, $w) >= 0 || index($d, $ARGV[1]) >= 0) ? 0 : 1)' "$1" "$2"
}
# The installed program starts and keeps running (8 seconds under Xvfb).
Startuje() {
  xvfb-run -a timeout 20 bash -c '
    wine "$1" & p=$!
    sleep 8
    kill -0 $p; dziala=$?
    wineserver -k; wait
    exit $dziala' _ "$1" || blad "the program $2 did not start"
}
KLUCZ='Software\Microsoft\Windows\CurrentVersion\Uninstall\Minimalizacja'
PLIKI_INSTALACJI=(minimalizacja.exe qt.conf translations/qtbase_pl.qm minimalizacja.ico LICENSE.txt
                  odinstaluj.exe)

dlaMnie=$(Sciezka '%LOCALAPPDATA%')/Programs/Minimalizacja
menuMoje=$(Sciezka '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Minimalizacja.lnk
profil=$(wine cmd /c echo '%USERPROFILE%' | tr -d '\r')
dlaWszystkich="$WINEPREFIX/drive_c/Program Files/Minimalizacja"
menuWspolne="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Minimalizacja.lnk"

# The exercise files under ROOT (HKCU, HKLM): .minim is the program's type,
# opened by the installed program, with its icon.
Skojarzenie() {
  local klasy="$1\\Software\\Classes"
  wine reg query "$klasy\\.minim" /ve 2>/dev/null | grep -q 'Minimalizacja.Zadanie' &&
    wine reg query "$klasy\\Minimalizacja.Zadanie\\shell\\open\\command" /ve 2>/dev/null |
    grep -q 'minimalizacja.exe" "%1"' &&
    wine reg query "$klasy\\Minimalizacja.Zadanie\\DefaultIcon" /ve 2>/dev/null |
    grep -q 'minimalizacja.ico'
}

# For the current user: by default and with /CURRENTUSER.
for przelaczniki in "/S" "/S /CURRENTUSER"; do
  # shellcheck disable=SC2086
  wine "$INSTALATOR" $przelaczniki
  wineserver -w
  for f in "${PLIKI_INSTALACJI[@]}"; do
    [ -f "$dlaMnie/$f" ] || blad "$przelaczniki: the installation lacks $f ($dlaMnie)"
  done
  [ -f "$menuMoje" ] || blad "$przelaczniki: no Start-menu entry of the user"
  FolderSkrotu "$menuMoje" "$profil" || blad "$przelaczniki: the shortcut does not start in $profil"
  wine reg query "HKCU\\$KLUCZ" /v DisplayVersion | grep -q "$WERSJA" ||
    blad "$przelaczniki: no entry among the user's installed programs"
  ! wine reg query "HKLM\\$KLUCZ" >/dev/null 2>&1 || blad "$przelaczniki: an entry for all users"
  Skojarzenie HKCU || blad "$przelaczniki: .minim is not the program's for the user"
  [ ! -e "$dlaWszystkich" ] && [ ! -e "$menuWspolne" ] || blad "$przelaczniki: files for all users"
  [ "$przelaczniki" = "/S" ] && Startuje "$dlaMnie/minimalizacja.exe" "installed for the user"
  wine "$dlaMnie/odinstaluj.exe" /S
  wineserver -w
  # The uninstaller copies itself away and ends at once; its copy removes the files.
  for _ in $(seq 30); do [ -e "$dlaMnie" ] || break; sleep 1; done
  [ ! -e "$dlaMnie" ] || blad "$przelaczniki: the uninstaller left $dlaMnie"
  [ ! -e "$menuMoje" ] || blad "$przelaczniki: the uninstaller left the Start-menu entry"
  ! wine reg query "HKCU\\$KLUCZ" >/dev/null 2>&1 || blad "$przelaczniki: the uninstaller left its entry"
  ! wine reg query 'HKCU\Software\Classes\.minim' >/dev/null 2>&1 ||
    blad "$przelaczniki: the uninstaller left .minim"
done
echo "installer: for the current user without administrator rights (/S, /S /CURRENTUSER): installs, starts, uninstalls"

# For all users.
wine "$INSTALATOR" /S /ALLUSERS
wineserver -w
for f in "${PLIKI_INSTALACJI[@]}"; do
  [ -f "$dlaWszystkich/$f" ] || blad "/ALLUSERS: the installation lacks $f"
done
[ -f "$menuWspolne" ] || blad "/ALLUSERS: no common Start-menu entry"
FolderSkrotu "$menuWspolne" '%USERPROFILE%' || blad "/ALLUSERS: the shortcut does not start in %USERPROFILE%"
wine reg query "HKLM\\$KLUCZ" /v DisplayVersion | grep -q "$WERSJA" ||
  blad "/ALLUSERS: no entry among the installed programs"
Skojarzenie HKLM || blad "/ALLUSERS: .minim is not the program's"
Startuje "$dlaWszystkich/minimalizacja.exe" "installed for all users"
wine "$dlaWszystkich/odinstaluj.exe" /S
wineserver -w
for _ in $(seq 30); do [ -e "$dlaWszystkich" ] || break; sleep 1; done
[ ! -e "$dlaWszystkich" ] || blad "/ALLUSERS: the uninstaller left $dlaWszystkich"
[ ! -e "$menuWspolne" ] || blad "/ALLUSERS: the uninstaller left the Start-menu entry"
! wine reg query "HKLM\\$KLUCZ" >/dev/null 2>&1 || blad "/ALLUSERS: the uninstaller left its entry"
! wine reg query 'HKLM\Software\Classes\.minim' >/dev/null 2>&1 ||
  blad "/ALLUSERS: the uninstaller left .minim"
echo "installer: for all users (/S /ALLUSERS): installs, starts, uninstalls"

# The portable zip, unpacked and started.
rozpakowana="$WINEPREFIX/drive_c/przenosna"
mkdir -p "$rozpakowana"
(cd "$rozpakowana" && unzip -q "$ZIP")
for f in "${PLIKI_INSTALACJI[@]}"; do
  [ "$f" = odinstaluj.exe ] && continue
  [ -f "$rozpakowana/Minimalizacja/$f" ] || blad "the zip lacks Minimalizacja/$f"
done
Startuje "$rozpakowana/Minimalizacja/minimalizacja.exe" "from the zip"
echo "portable zip: unpacked, starts"

# Nothing of wine's menu builder on the builder's desktop.
zostawione=$( (find "${PULPIT[@]}" -newer "$znacznik" -type f 2>/dev/null || true) |
             while read -r f; do
               if [[ "$f" == *[Mm]inimalizacja* ]] || grep -qF "$WINEPREFIX" "$f"; then echo "$f"; fi
             done)
[ -z "$zostawione" ] || blad "wine's menu builder left: $zostawione"
echo "installer: nothing in ~/.local/share/applications, ~/.config/menus, desktop-directories, icons"
