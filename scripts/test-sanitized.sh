#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the test suites and the autopilot with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs them headless. Any finding fails the run: UBSan stops at the first
# fault, ASan at the first bad access or at a leak in our own code.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${NEBRAX_JOBS:-$(nproc)}"
# the options hold for the build too: it runs each suite once to list its tests
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=None -DNEBRAX_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1 -g1 $flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$jobs" --target nebrax_tests nebrax_tests_deu nebrax_tests_nosound \
    nebrax_tests_scaled nebrax_autopilot
cd build-asan
# installing and the manuals are tested on the plain build
ctest --output-on-failure -j"$jobs" --timeout 600 -E '^(Install|Manual)\.'
