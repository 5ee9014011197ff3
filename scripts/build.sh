#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything into build/ (Ninja, all cores). NEBRAX_WERROR=ON (as .ci/run
# sets it) fails the build on any warning in our own sources.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEBRAX_WERROR="${NEBRAX_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
