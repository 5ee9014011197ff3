#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the game's start-up window takes to appear, beside a trivial Qt window, on one
# virtual X screen: both started alternately, 9 times each; prints both medians and the ratio.
# Usage: startup_time.sh [BUILD_DIR]   (after building nebrax_eng_nosound and nebrax_trivial_window)
set -uo pipefail
build=${1:-build}
game=$build/nebrax_eng_nosound/nebrax_eng_nosound
trivial=$build/bench/nebrax_trivial_window
runs=9
tmp=$(mktemp -d)
xserver=''
cleanup() { [[ -n $xserver ]] && kill "$xserver" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xserver=$!
for _ in $(seq 50); do [[ -s $tmp/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$tmp/display") QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME=$tmp/config NEBRAX_HOME=$tmp/home
mkdir -p "$NEBRAX_HOME"

# Milliseconds from the start of PROGRAM until its window named NAME is mapped.
time_to_window() { # NAME PROGRAM
    local name=$1 start end pid
    start=$(date +%s%N)
    "$2" >/dev/null 2>&1 &
    pid=$!
    local id=''
    until [[ -n $id ]] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; do
        sleep 0.002
        # a window of that name, not the program's 1 × 1 leader window
        id=$(xwininfo -root -tree 2>/dev/null | awk -v n="\"$name\":" '$2 == n && $0 !~ / 1x1\+/ { print $1; exit }')
    done
    end=$(date +%s%N)
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$tmp/game"; : >"$tmp/trivial"
time_to_window Trivial "$trivial" >/dev/null # the first start warms the caches
for _ in $(seq $runs); do
    time_to_window Trivial "$trivial" >>"$tmp/trivial"
    time_to_window Nebrax "$game" >>"$tmp/game"
done
t=$(median <"$tmp/trivial"); g=$(median <"$tmp/game")
echo "trivial Qt window: $(tr '\n' ' ' <"$tmp/trivial")-> median $t ms"
echo "start-up window:   $(tr '\n' ' ' <"$tmp/game")-> median $g ms"
awk -v g="$g" -v t="$t" 'BEGIN { printf "ratio %.2f (target at most 1.2)\n", g / t }'
