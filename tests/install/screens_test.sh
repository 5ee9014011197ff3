#!/usr/bin/env bash
# Starts a program on virtual X screens of several sizes and reads the size its window gets on
# the screen: 1024 × 768 game pixels, drawn at the scale the program chose.
# Usage: screens_test.sh PROGRAM
set -uo pipefail
program=$1
tmp=$(mktemp -d)
xserver='' game=''
cleanup() {
    [[ -n $game ]] && kill -9 "$game" 2>/dev/null
    [[ -n $xserver ]] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0

# The game window's size in screen pixels, or nothing when it did not appear within 10 seconds.
window_size() { # SCREEN [ENV=VALUE...] -- ARGS...
    local screen=$1; shift
    local env=(); while [[ $1 != -- ]]; do env+=("$1"); shift; done; shift
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 50); do [[ -s $tmp/display ]] && break; sleep 0.1; done
    local display=:$(head -1 "$tmp/display")
    env DISPLAY="$display" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "${env[@]}" "$program" "$@" >/dev/null 2>&1 &
    game=$!
    local size=''
    for _ in $(seq 100); do
        # the start-up window comes first: wait for the game's own window behind it
        size=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
               awk '/"Nebrax": \("/ { s = $(NF-1); split(s, wh, "x"); if (wh[1] + 0 >= 1024) { print s; exit } }')
        [[ -n $size ]] && break
        sleep 0.1
    done
    kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=''
    kill "$xserver"; wait "$xserver" 2>/dev/null; xserver=''
    echo "${size%%+*}"
}

check() { # EXPECTED SCREEN [ENV...] -- ARGS...
    local expected=$1; shift
    local got; got=$(window_size "$@")
    if [[ $got != "$expected" ]]; then echo "FAILED: $*: window $got, expected $expected"; failures=$((failures + 1)); fi
}

unset NEBRAX_SCALE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
check 1024x768  1024x768  -- --window
check 1024x768  1600x1200 -- --window
check 2048x1536 2048x1536 -- --window
check 2048x1536 3840x2160 -- --window
check 3840x2160 3840x2160 --            # without --window the backdrop covers the screen
check 1024x768  3840x2160 -- --window --scale 1
check 3072x2304 3840x2160 NEBRAX_SCALE=3 -- --window
check 1024x768  3840x2160 QT_SCALE_FACTOR=1 -- --window   # the player's own Qt setting stays

if ((failures)); then echo "$failures failures"; exit 1; fi
echo "all screen checks passed"
