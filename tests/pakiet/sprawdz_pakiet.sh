#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build tree, unpacks it into a
# scratch root and checks it: control fields, the files in their places, the
# desktop entry, the icons, the copyright file, the changelog, the manual
# page, the AppStream metadata (appstreamcli), lintian's verdict where
# lintian is installed, the libraries of the installed program, and that the
# program starts (offscreen) and keeps running for a second. Everything it
# makes lives in one temporary directory, removed at the end.
#
#   sprawdz_pakiet.sh BUILD_DIR
set -euo pipefail

budowa=$(cd "${1:?katalog budowy}" && pwd)
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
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
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqcustomplot2.1-qt6 libnlopt0 qt6-qpa-plugins; do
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
  [ "$(klucz Exec)" = "minimalizacja %f" ] && ok "Exec" || blad "Exec=$(klucz Exec)"
  [ "$(klucz MimeType)" = "application/x-minimalizacja;" ] && ok "MimeType" ||
    blad "MimeType=$(klucz MimeType)"
  [ "$(klucz Icon)" = minimalizacja ] && ok "Icon" || blad "Icon=$(klucz Icon)"
  [ "$(klucz Terminal)" = false ] && ok "Terminal" || blad "Terminal=$(klucz Terminal)"
  [ "$(klucz Categories)" = "Education;Science;Math;" ] && ok "Categories" ||
    blad "Categories=$(klucz Categories)"
fi

# --- the exercise files' media type -------------------------------------------
mime="$root/usr/share/mime/packages/minimalizacja.xml"
if [ ! -f "$mime" ]; then
  blad "brak usr/share/mime/packages/minimalizacja.xml"
elif ! xmllint --noout "$mime" 2>"$tmp/mime.err"; then
  cat "$tmp/mime.err" >&2
  blad "mime: niepoprawny XML"
elif command -v update-mime-database >/dev/null; then
  # The database built from the package's entry alone (with the system's
  # for application/json), as the desktop asks it for a file's type.
  cp -r "$root/usr/share/mime" "$tmp/mime"
  update-mime-database "$tmp/mime" >/dev/null 2>&1 || blad "update-mime-database"
  printf '{"format": "minimalizacja", "wersja": 1}\n' >"$tmp/zadanie.minim"
  if command -v xdg-mime >/dev/null; then
    typ=$(XDG_DATA_DIRS="$tmp:/usr/share" XDG_DATA_HOME="$tmp/brak" xdg-mime query filetype \
      "$tmp/zadanie.minim" 2>/dev/null || true)
  elif command -v gio >/dev/null; then
    typ=$(XDG_DATA_DIRS="$tmp:/usr/share" XDG_DATA_HOME="$tmp/brak" \
      gio info -a standard::content-type "$tmp/zadanie.minim" 2>/dev/null |
      sed -n 's/^ *standard::content-type: //p')
  else
    typ=application/x-minimalizacja
    echo "ani xdg-mime, ani gio: typ pliku niesprawdzony"
  fi
  [ "$typ" = application/x-minimalizacja ] && ok "typ pliku .minim: $typ" ||
    blad "typ pliku .minim: „$typ”"
else
  ok "usr/share/mime/packages/minimalizacja.xml"
fi

# --- copyright, changelog, manual page ---------------------------------------
wersja=$(pole Version)
doc="$root/usr/share/doc/minimalizacja"
if [ -f "$doc/copyright" ]; then
  # Machine-readable, and the program's own files under the GPL 3 or later.
  [ "$(head -n 1 "$doc/copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] &&
    ok "copyright: format" || blad "copyright: pierwszy wiersz $(head -n 1 "$doc/copyright")"
  grep -A2 -x 'Files: \*' "$doc/copyright" | grep -qx 'License: GPL-3+' &&
    ok "copyright: Files: * na GPL-3+" || blad "copyright: brak Files: * z License: GPL-3+"
else
  blad "brak usr/share/doc/minimalizacja/copyright"
fi

if [ -f "$doc/changelog.gz" ] && gzip -dc "$doc/changelog.gz" >"$tmp/changelog" 2>/dev/null; then
  zmiany=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1) || true
  [ "$zmiany" = "$wersja" ] && ok "changelog.gz: wersja $wersja" ||
    blad "changelog.gz: wersja „$zmiany”, pakiet $wersja"
else
  blad "brak usr/share/doc/minimalizacja/changelog.gz albo nie jest to gzip"
fi

man="$root/usr/share/man/man1/minimalizacja.1.gz"
if [ -f "$man" ] && gzip -t "$man" 2>/dev/null; then
  # man -l renders it without a warning of groff's, in Polish and with the
  # English summary; its header names this version.
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man" >"$tmp/man.txt" 2>"$tmp/man.err" || true
  if [ -s "$tmp/man.err" ] || [ ! -s "$tmp/man.txt" ]; then
    cat "$tmp/man.err" >&2
    blad "man -l: ostrzeżenia albo pusta strona"
  else
    ok "man -l"
  fi
  for sekcja in NAZWA SKŁADNIA OPIS "SUMMARY (ENGLISH)"; do
    grep -qx "$sekcja" "$tmp/man.txt" && ok "man: $sekcja" || blad "man: brak sekcji $sekcja"
  done
  gzip -dc "$man" | grep -q "^\.TH MINIMALIZACJA 1 \"[^\"]*\" \"Minimalizacja $wersja\"" &&
    ok "man: wersja $wersja" || blad "man: nagłówek .TH bez wersji $wersja"
else
  blad "brak usr/share/man/man1/minimalizacja.1.gz albo nie jest to gzip"
fi

# --- the AppStream metadata --------------------------------------------------
mapfile -t metainfo < <(find "$root/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ "${#metainfo[@]}" -ne 1 ]; then
  blad "usr/share/metainfo: ${#metainfo[@]} plików .metainfo.xml zamiast jednego"
else
  mi=${metainfo[0]}
  if appstreamcli validate --no-net "$mi" >"$tmp/as.log" 2>&1; then
    ok "appstreamcli validate --no-net"
  else
    cat "$tmp/as.log" >&2
    blad "appstreamcli validate --no-net"
  fi
  # The whole tree: the metainfo with the desktop entry it launches and its icon.
  if appstreamcli validate-tree --no-net "$root" >"$tmp/as-drzewo.log" 2>&1; then
    ok "appstreamcli validate-tree --no-net"
  else
    cat "$tmp/as-drzewo.log" >&2
    blad "appstreamcli validate-tree --no-net"
  fi
  znacznik() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$mi" | head -n 1; }
  id=$(znacznik id)
  [ "$(basename "$mi")" = "$id.metainfo.xml" ] && ok "metainfo: plik $id.metainfo.xml" ||
    blad "metainfo: plik $(basename "$mi"), id $id"
  [ "$(znacznik project_license)" = GPL-3.0-or-later ] && ok "metainfo: project_license" ||
    blad "metainfo: project_license $(znacznik project_license)"
  uruchamia=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$mi")
  [ "$uruchamia" = "$(basename "$wpis")" ] && ok "metainfo: launchable $uruchamia" ||
    blad "metainfo: launchable „$uruchamia”"
  grep -q '<summary xml:lang="en">' "$mi" && grep -q '<p xml:lang="en">' "$mi" &&
    ok "metainfo: summary i opis po angielsku" || blad "metainfo: brak summary albo opisu po angielsku"
  # The newest release stands first.
  wydanie=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$mi" | head -n 1)
  [ "$wydanie" = "$wersja" ] && ok "metainfo: wydanie $wersja" ||
    blad "metainfo: najnowsze wydanie „$wydanie”, pakiet $wersja"
  # Every screenshot is one of docs/.
  zrzuty=$(sed -n 's:.*<image[^>]*>[^<]*/docs/\([^/<]*\)</image>.*:\1:p' "$mi")
  [ -n "$zrzuty" ] || blad "metainfo: brak zrzutów ekranu z docs/"
  for z in $zrzuty; do
    [ -f "$zrodla/docs/$z" ] && ok "metainfo: zrzut docs/$z" || blad "metainfo: brak pliku docs/$z"
  done
fi

# --- lintian ------------------------------------------------------------------
# Where it is installed, any error fails; warnings are listed (the README
# says which are left, and why).
if command -v lintian >/dev/null; then
  set +e
  lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err"
  rc=$?
  set -e
  # 1 is lintian's own failure; 2 says it found an error, listed as E:.
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 2 ]; then
    cat "$tmp/lintian.log" "$tmp/lintian.err" >&2
    blad "lintian nie zadziałał (kod $rc)"
  elif [ "$rc" -eq 2 ] || grep -q '^E: ' "$tmp/lintian.log"; then
    grep '^E: ' "$tmp/lintian.log" >&2 || true
    blad "lintian: błędy"
  else
    ok "lintian: bez błędów"
  fi
  grep '^W: ' "$tmp/lintian.log" | sed 's/^/lintian: /' || true
else
  echo "lintian nie jest zainstalowany: pominięty"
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
