#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture and sound of the game from tools/assetgen:
#   res/   pictures compiled into the game, res.qrc and README.md
#   data/  the title frames 01.jpg … 23.jpg and every <name>.mp3
# Needs cmake, a C++17 compiler, Qt 6 (Gui) and lame. Fixed seeds: running it twice
# gives the same bytes. Usage: tools/regen.sh [--no-check]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/tools/assetgen/build"
res="$root/res"
data="$root/data"
jobs=2

generator=""
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
nice -n 10 cmake -S "$root/tools/assetgen" -B "$build" $generator -DCMAKE_BUILD_TYPE=Release >/dev/null
nice -n 10 cmake --build "$build" -j "$jobs" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# start from empty output folders so nothing stale survives
mkdir -p "$res" "$data"
rm -f "$res"/*.png "$res"/*.jpg "$res"/res.qrc "$res"/README.md "$data"/*.jpg "$data"/*.mp3

XDG_RUNTIME_DIR="$tmp" QT_QPA_PLATFORM=offscreen nice -n 10 "$build/assetgen" --res "$res" --data "$data" --wav "$tmp/wav"

# Music: stereo 44.1 kHz, 128 kbit/s CBR. Effects: mono 44.1 kHz, 96 kbit/s CBR.
# Two encoders at a time; xargs fails when any of them fails.
export NEBRAX_DATA="$data"
find "$tmp/wav" -name '*.wav' | sort | xargs -P "$jobs" -n 1 sh -c '
    name=$(basename "$0" .wav)
    case " intro maintheme menu space flight fight station victory " in
    *" $name "*) opts="-m j -b 128" ;;
    *) opts="-m m -b 96" ;;
    esac
    exec nice -n 10 lame --quiet --cbr $opts --resample 44.1 -q 2 --noreplaygain "$0" "$NEBRAX_DATA/$name.mp3"
'

if [ "${1:-}" != "--no-check" ]; then
    "$root/tools/check_assets.sh"
fi
