#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the application manifest in a Windows program's resources, read
# back from the built .exe by mingw-w64's windres: the resource Windows
# reads at start (type RT_MANIFEST 24, id 1), well-formed XML, and in it
# what the program needs: no elevation (asInvoker), per-monitor v2 DPI
# awareness, the UTF-8 code page and the supported Windows versions 7, 8,
# 8.1 and 10/11. With --uprawnienia only the first two (an installer made
# by NSIS, whose manifest is its own).
#
#   sprawdz_manifest.sh [--uprawnienia] PROGRAM.exe...
set -euo pipefail
tylkoUprawnienia=0
if [ "${1:-}" = "--uprawnienia" ]; then tylkoUprawnienia=1; shift; fi
WINDRES=${WINDRES:-x86_64-w64-mingw32-windres}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bledy=0
blad() { echo "FAIL: $1: $2" >&2; bledy=$((bledy + 1)); }

for exe in "$@"; do
  nazwa=$(basename "$exe")
  "$WINDRES" -J coff -O res -i "$exe" -o "$tmp/zasoby.res"
  # The .res file: entries of DataSize, HeaderSize, type and name (0xFFFF
  # and a number, or a UTF-16 text), DataVersion, MemoryFlags, LanguageId,
  # Version, Characteristics, then the data, each aligned to 4 bytes.
  perl -e '
    local $/; open(my $f, "<:raw", $ARGV[0]) or die; my $d = <$f>; my ($p, $n) = (0, 0);
    sub id { my $q = shift; if (unpack("v", substr($d, $q, 2)) == 0xFFFF) {
               return (unpack("v", substr($d, $q + 2, 2)), $q + 4); }
             my $s = ""; while ((my $c = unpack("v", substr($d, $q, 2))) != 0) { $s .= chr($c); $q += 2 }
             return ($s, $q + 2); }
    while ($p + 8 <= length $d) {
      my ($rozmiar, $naglowek) = unpack("VV", substr($d, $p, 8));
      my ($typ, $q) = id($p + 8); my ($id) = id($q);
      if ($typ eq "24") { $n++; print STDERR "manifest id $id\n" if $id ne "1";
                          open(my $o, ">:raw", $ARGV[1]) or die; print $o substr($d, $p + $naglowek, $rozmiar); }
      $p += $naglowek + $rozmiar; $p += (4 - $p % 4) % 4;
    }
    exit($n == 1 ? 0 : 1);' "$tmp/zasoby.res" "$tmp/manifest.xml" 2>"$tmp/id" ||
    { blad "$nazwa" "not exactly one manifest resource"; continue; }
  [ -s "$tmp/id" ] && { blad "$nazwa" "$(cat "$tmp/id"), not 1"; continue; }
  xmllint --noout "$tmp/manifest.xml" 2>"$tmp/xml" || { blad "$nazwa" "not well-formed: $(cat "$tmp/xml")"; continue; }
  wartosc() { xmllint --xpath "$1" "$tmp/manifest.xml" 2>/dev/null || true; }
  poziom=$(wartosc 'string(//*[local-name()="requestedExecutionLevel"]/@level)')
  [ "$poziom" = asInvoker ] || blad "$nazwa" "requestedExecutionLevel '$poziom', not asInvoker"
  [ $tylkoUprawnienia = 1 ] && continue
  dpi=$(wartosc 'string(//*[local-name()="dpiAwareness"])')
  [ "${dpi%%,*}" = PerMonitorV2 ] || blad "$nazwa" "dpiAwareness '$dpi', not PerMonitorV2 first"
  [ "$(wartosc 'string(//*[local-name()="dpiAware"])')" = true/pm ] || blad "$nazwa" "no dpiAware true/pm"
  strona=$(wartosc 'string(//*[local-name()="activeCodePage"])')
  [ "$strona" = UTF-8 ] || blad "$nazwa" "activeCodePage '$strona', not UTF-8"
  for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
            1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    [ -n "$(wartosc "//*[local-name()='supportedOS'][@Id='{$os}']")" ] ||
      blad "$nazwa" "no supportedOS {$os}"
  done
  [ $bledy = 0 ] && echo "$nazwa: manifest id 1, asInvoker, $dpi, $strona, Windows 7-11"
done
exit $((bledy > 0))
