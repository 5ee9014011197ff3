#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the game the licence's SPDX line, once: as the first line of C++
# files, after the interpreter line of scripts, first in CMake files. `--check` only lists the
# files without it (and fails when there are any).
set -euo pipefail
cd "$(dirname "$0")/.."
tag='SPDX-License-Identifier: GPL-3.0-or-later'
check=${1:-}
missing=0
while IFS= read -r f; do
    [[ -f $f ]] || continue
    head -n 3 "$f" | grep -q "$tag" && continue
    missing=$((missing + 1))
    if [[ $check == --check ]]; then echo "no licence line: $f"; continue; fi
    case $f in
    *.cpp | *.h) sed -i "1i // $tag" "$f" ;;
    *)
        if head -n 1 "$f" | grep -q '^#!'; then sed -i "1a # $tag" "$f"; else sed -i "1i # $tag" "$f"; fi ;;
    esac
done < <(git ls-files -co --exclude-standard | grep -E '\.(cpp|h|sh|cmake)$|(^|/)CMakeLists\.txt$|^\.ci/run$')
[[ $check == --check ]] && ((missing)) && exit 1
exit 0
