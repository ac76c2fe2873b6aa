#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Qt-free core — the evaluator's interpreter and the number
# texts — with its check for 64-bit Windows (Debian's mingw-w64, build-windows)
# and runs the check under wine: the same case tables as the Qt tests, the
# number texts bit for bit, the functions within the tolerance the check
# states for mingw's libm.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=build-windows

WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
cmake -S . -B "$BUDOWA" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DMINIM_RDZEN=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIM_WERROR=$WERROR >/dev/null
cmake --build "$BUDOWA"

cd "$BUDOWA"
ctest --output-on-failure
