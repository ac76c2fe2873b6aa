#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that no function of the evaluator (evaluator/*.cpp) has a cognitive
# complexity above 25 (clang-tidy's readability-function-cognitive-complexity),
# over the compile commands of a build made for it in build-zlozonosc.
# Exits non-zero, naming the functions, when one is above.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=build-zlozonosc

cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DMINIM_TESTS=OFF \
  -DMINIM_BENCH=OFF >/dev/null
KONFIGURACJA='{CheckOptions: [{key: readability-function-cognitive-complexity.Threshold, value: 25}]}'
wynik=$(clang-tidy -p "$BUDOWA" --quiet --checks='-*,readability-function-cognitive-complexity' \
  --config="$KONFIGURACJA" evaluator/*.cpp 2>/dev/null | grep 'cognitive complexity' || true)
if [ -n "$wynik" ]; then
  echo "$wynik" >&2
  exit 1
fi
echo "zlozonosc: every function of evaluator/ at a cognitive complexity of 25 or less"
