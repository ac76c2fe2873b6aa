#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc, build-asan) and runs the whole test suite there, under Xvfb like
# ./test, the benchmarks included (each case once, as tests of their own).
# Any sanitizer report fails the test that raised it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA=build-asan

WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIM_SANITIZE=ON \
  -DMINIM_BENCH=ON -DMINIM_WERROR=$WERROR >/dev/null
cmake --build "$BUDOWA"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

cd "$BUDOWA"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)"
