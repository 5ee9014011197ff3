#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the backup's fuzz target with clang (ASan, UBSan, libFuzzer) into build-fuzz/ and runs
# it on one core, at low priority: fuzz/run.sh [seconds, default 180]. A backup the reader takes
# is played on for a day of war and a flight tick, so the target needs Qt's offscreen platform.
#
# The long run looks for bad accesses and undefined behaviour; libFuzzer's leak check after
# every input would spend nine tenths of the time scanning Qt's caches, so it is off there and
# the corpus is replayed once with it at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DNEBRAX_FUZZ=ON -DNEBRAX_TESTS=OFF -DNEBRAX_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
nice -n 10 cmake --build build-fuzz -j2 --target nebrax_fuzz_backup nebrax_fuzz_backup_seed
corpus=build-fuzz/corpus
mkdir -p "$corpus"
build-fuzz/fuzz/nebrax_fuzz_backup_seed "$corpus"
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0 QT_QPA_PLATFORM=offscreen
# The played game autosaves, and a synced write to a busy disk can take longer than the input's
# time limit: the target's home goes to memory where there is a tmpfs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# rss and time limits: any input that needs more than 512 MB or five seconds is a finding
nice -n 15 build-fuzz/fuzz/nebrax_fuzz_backup -max_total_time="$seconds" -rss_limit_mb=512 \
  -timeout=5 -max_len=16384 -dict=fuzz/backup.dict -detect_leaks=0 -print_final_stats=1 "$corpus"
nice -n 15 build-fuzz/fuzz/nebrax_fuzz_backup -runs=0 -detect_leaks=1 "$corpus"
