#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole suite with clang++ (build-clang) and runs it, under Xvfb
# like ./test: the program must build warning-free and pass with clang as
# well as with GCC. The benchmarks are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=build-clang

WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMINIM_BENCH=OFF -DMINIM_WERROR=$WERROR >/dev/null
cmake --build "$BUDOWA"

cd "$BUDOWA"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)"
