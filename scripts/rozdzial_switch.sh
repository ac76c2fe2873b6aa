#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the evaluator's tests (build-switch) with the portable dispatch of
# its interpreter — a switch, as compilers without computed goto get it —
# and without the machine-code tier, so that every evaluation goes through
# that switch, and runs them. Only the targets those tests need are built.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=build-switch

WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIM_ROZDZIAL_SWITCH=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_asmjit=ON -DMINIM_BENCH=OFF -DMINIM_WERROR=$WERROR >/dev/null
# Every test of tests/evaluator/, and the core's check.
CELE=(rdzen_sprawdz_rdzen)
for t in tests/evaluator/tst_*.cpp; do CELE+=("evaluator_$(basename "$t" .cpp)"); done
cmake --build "$BUDOWA" --target "${CELE[@]}"

cd "$BUDOWA"
ctest --output-on-failure -j "$(nproc)" -R '^(evaluator|rdzen)_'
