#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, then the suites sanitized.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300)
# the same suites again under the address and undefined-behaviour sanitizers
bash scripts/test-sanitized.sh
