#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build tree, unpacks it into a
# scratch root and checks it: control fields, the files in their places, the
# desktop entry, the icons, the libraries of the installed program, and that
# the program starts (offscreen) and keeps running for a second. Everything
# it makes lives in one temporary directory, removed at the end.
#
#   sprawdz_pakiet.sh BUILD_DIR
set -euo pipefail

budowa=$(cd "${1:?katalog budowy}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/pakiet.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

bledy=0
blad() { echo "BŁĄD: $*" >&2; bledy=$((bledy + 1)); }
ok() { echo "ok: $*"; }

# --- the package ------------------------------------------------------------
# cpack first builds what the install needs (nothing when the tree is built).
cpack -G DEB --config "$budowa/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  echo "BŁĄD: cpack -G DEB nie zadziałał" >&2
  exit 1
}
deb=$(find "$tmp/cpack" -maxdepth 1 -name 'minimalizacja_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "BŁĄD: brak pliku .deb" >&2; exit 1; }
echo "pakiet: $(basename "$deb"), $(stat -c %s "$deb") bajtów"

pole() { dpkg-deb -f "$deb" "$1"; }
[ "$(pole Package)" = minimalizacja ] && ok "Package" || blad "Package: $(pole Package)"
case "$(pole Maintainer)" in "Zespół Minimalizacji <"*">") ok "Maintainer" ;; *) blad "Maintainer: $(pole Maintainer)" ;; esac
zalezne=$(pole Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqcustomplot2.1-qt6 qt6-qpa-plugins; do
  grep -qw -- "$lib" <<<"$zalezne" && ok "Depends: $lib" || blad "Depends bez $lib: $zalezne"
done
grep -qw libqt6charts6 <<<"$zalezne" && blad "Depends z libqt6charts6: $zalezne" || ok "bez Qt Charts"
grep -qw gnuplot-qt <<<"$(pole Recommends)" && ok "Recommends: gnuplot-qt" || blad "Recommends: $(pole Recommends)"
[ -n "$(pole Description)" ] && ok "Description" || blad "brak Description"

# --- the files --------------------------------------------------------------
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/minimalizacja"
wpis="$root/usr/share/applications/minimalizacja.desktop"
[ -x "$program" ] && ok "usr/bin/minimalizacja" || blad "brak programu usr/bin/minimalizacja"
[ -f "$wpis" ] && ok "usr/share/applications/minimalizacja.desktop" || blad "brak wpisu menu"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/minimalizacja.svg" ] && ok "ikona SVG" ||
  blad "brak ikony SVG"

# Width and height of a PNG from its IHDR chunk (bytes 16 to 23).
wymiary_png() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for n in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${n}x${n}/apps/minimalizacja.png"
  if [ ! -f "$png" ]; then
    blad "brak ikony ${n}x${n}"
  elif [ "$(wymiary_png "$png")" != "${n}x${n}" ]; then
    blad "ikona ${n}x${n} ma wymiary $(wymiary_png "$png")"
  else
    ok "ikona ${n}x${n}"
  fi
done

# --- the desktop entry ------------------------------------------------------
if [ -f "$wpis" ]; then
  if desktop-file-validate "$wpis" >"$tmp/dfv.log" 2>&1 && ! grep -q 'error:' "$tmp/dfv.log"; then
    ok "desktop-file-validate"
  else
    cat "$tmp/dfv.log" >&2
    blad "desktop-file-validate"
  fi
  klucz() { sed -n "s/^$1=//p" "$wpis" | head -n 1; }
  [ "$(klucz Name)" = Minimalizacja ] && ok "Name" || blad "Name=$(klucz Name)"
  [ "$(klucz Exec)" = minimalizacja ] && ok "Exec" || blad "Exec=$(klucz Exec)"
  [ "$(klucz Icon)" = minimalizacja ] && ok "Icon" || blad "Icon=$(klucz Icon)"
  [ "$(klucz Terminal)" = false ] && ok "Terminal" || blad "Terminal=$(klucz Terminal)"
  [ "$(klucz Categories)" = "Education;Science;Math;" ] && ok "Categories" ||
    blad "Categories=$(klucz Categories)"
fi

# --- the installed program --------------------------------------------------
if [ -x "$program" ]; then
  if ldd "$program" >"$tmp/ldd.log" 2>&1 && ! grep -q 'not found' "$tmp/ldd.log"; then
    ok "ldd: wszystkie biblioteki znalezione"
  else
    cat "$tmp/ldd.log" >&2
    blad "ldd: brak bibliotek"
  fi
  # Still running after a second means it started; timeout then ends it (124).
  set +e
  env QT_QPA_PLATFORM=offscreen timeout -s TERM 1 "$program" >"$tmp/start.log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -eq 124 ]; then
    ok "program działa po 1 s (offscreen)"
  else
    cat "$tmp/start.log" >&2
    blad "program zakończył się przed upływem 1 s z kodem $rc"
  fi
fi

if [ "$bledy" -ne 0 ]; then
  echo "pakiet: $bledy błędów" >&2
  exit 1
fi
echo "pakiet: wszystko w porządku"
