#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that translations/minimalizacja_en.ts is up to date with the
# sources: lupdate, run over app/, methods/, plot/ and the evaluator's
# table of messages into a copy of it, must find no text without a
# finished translation (a new text marked for translation) and no entry whose text is gone from the sources (a text
# changed or removed). With --zapisz, updates the file itself instead.
# Usage: scripts/tlumaczenia.sh [--zapisz] [LUPDATE]
set -euo pipefail
zapisz=0
if [ "${1:-}" = "--zapisz" ]; then zapisz=1; shift; fi
korzen=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-}
if [ -z "$lupdate" ]; then
  for l in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$l" ] && [ -x "$l" ]; then lupdate=$l; break; fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "tlumaczenia.sh: no lupdate (Debian: qt6-l10n-tools)" >&2
  exit 1
fi
plik=$korzen/translations/minimalizacja_en.ts
zrodla=("$korzen/app" "$korzen/methods" "$korzen/plot" "$korzen/evaluator/BledyWyrazenia.h")
if [ $zapisz -eq 1 ]; then
  "$lupdate" -silent -locations none -no-obsolete -I "$korzen" "${zrodla[@]}" -ts "$plik"
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$plik" "$tmp/minimalizacja_en.ts"
"$lupdate" -silent -locations none -I "$korzen" "${zrodla[@]}" -ts "$tmp/minimalizacja_en.ts" 2>"$tmp/bledy" ||
  { cat "$tmp/bledy" >&2; exit 1; }
# Each message's source beside its translation's type, one per line.
python3 - "$tmp/minimalizacja_en.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
zle = []
for kontekst in ET.parse(sys.argv[1]).getroot().iter("context"):
    nazwa = kontekst.findtext("name")
    for m in kontekst.iter("message"):
        t = m.find("translation")
        typ = t.get("type") if t is not None else "unfinished"
        if typ in ("unfinished", "vanished", "obsolete") or not (t.text or "").strip():
            zle.append(f"{nazwa}: {typ or 'empty'}: {m.findtext('source')!r}")
for z in zle:
    print(z)
if zle:
    print(f"tlumaczenia.sh: {len(zle)} entries of translations/minimalizacja_en.ts need work "
          "(scripts/tlumaczenia.sh --zapisz updates the file; then translate them)", file=sys.stderr)
    sys.exit(1)
PY
