#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang++ in build-fuzz and runs each for
# the given number of seconds (default 20) on a copy of its seed corpus in a
# temporary directory, so the repository stays clean. Exits non-zero on any
# finding (crash, hang, leak, sanitizer report); the reproducer is kept in
# the temporary directory, whose path is printed.
#   scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDY="${1:-20}"
BUDOWA=build-fuzz

WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMINIM_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIM_WERROR=$WERROR >/dev/null
cmake --build "$BUDOWA"

ROBOCZY="$(mktemp -d "${TMPDIR:-/tmp}/minim-fuzz.XXXXXX")"
echo "fuzz: working directory $ROBOCZY"

# Maximum input length per target: expressions may be long (deep nesting),
# number texts are exercised up to a few kilobytes.
declare -A DLUGOSC=([fuzz_parsuj]=4096 [fuzz_liczba]=2048 [fuzz_tekst_liczba]=1024 [fuzz_json]=4096)

status=0
for cel in fuzz_parsuj fuzz_liczba fuzz_tekst_liczba fuzz_json; do
  korpus="$ROBOCZY/$cel/korpus"
  wyniki="$ROBOCZY/$cel/wyniki"
  mkdir -p "$korpus" "$wyniki"
  cp fuzz/korpus/"$cel"/* "$korpus"/
  echo "fuzz: $cel for ${SEKUNDY}s"
  if ! (cd "$wyniki" && ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "$OLDPWD/$BUDOWA/fuzz/$cel" -max_total_time="$SEKUNDY" -max_len="${DLUGOSC[$cel]}" \
          -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$wyniki/" "$korpus" >"$ROBOCZY/$cel/log" 2>&1); then
    echo "fuzz: $cel FOUND A PROBLEM; log and reproducer in $ROBOCZY/$cel" >&2
    grep -E "ERROR|SUMMARY|runtime error|Test unit written|Base64" "$ROBOCZY/$cel/log" | head -20 >&2 || true
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$ROBOCZY/$cel/log" | sed "s/^/fuzz: $cel /"
  fi
done

if [ $status -eq 0 ]; then
  rm -rf "$ROBOCZY"
  echo "fuzz: no findings"
fi
exit $status
