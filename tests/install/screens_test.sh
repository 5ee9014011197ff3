#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a program on virtual X screens of several sizes and desktop scales (Xft.dpi) and
# checks what the player sees: the window's size, the whole 1024 × 768 game area on the
# screen at the scale the program chose, the menu drawn there as on a plain 1024 × 768
# screen, a click landing on the control under it, F11 and Alt+Enter switching between the
# whole screen and a window and back, and the remembered choice at the next start.
# Usage: screens_test.sh PROGRAM
set -uo pipefail
program=$1
tmp=$(mktemp -d)
xserver='' game='' display=''
cleanup() {
    [[ -n $game ]] && kill -9 "$game" 2>/dev/null
    [[ -n $xserver ]] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
work=$tmp # where a check keeps its files; each check of the menu has its own
fail() { echo "FAILED: $*"; echo >>"$tmp/failures"; }
export XDG_CONFIG_HOME=$tmp/config # the player's own settings stay out
home() { # a home of the game's own in FOLDER: one copy of the game runs on a home at a time
    export NEBRAX_HOME=$1
    mkdir -p "$NEBRAX_HOME/data" # with the game's pictures, and no saved game of the player's
    cp "$(dirname "$program")"/data/*.jpg "$NEBRAX_HOME/data/" 2>/dev/null
}
home "$tmp/home"

start_x() { # SCREEN [DPI]
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
    display=:$(head -1 "$work/display")
    [[ -n ${2:-} ]] && echo "Xft.dpi: $2" | DISPLAY=$display xrdb -nocpp -merge
    DISPLAY=$display xdotool mousemove 0 0 # the pointer on no entry of the menu
}
stop_x() { kill "$xserver"; wait "$xserver" 2>/dev/null; xserver=''; }
start_game() { # [ENV=VALUE...] -- ARGS...
    local env=(); while [[ $1 != -- ]]; do env+=("$1"); shift; done; shift
    env DISPLAY="$display" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "${env[@]}" "$program" "$@" >/dev/null 2>&1 &
    game=$!
}
stop_game() { kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=''; }
x() { DISPLAY=$display "$@"; }

# The size of the game's window behind the start-up window, or nothing after 10 seconds.
game_window() {
    local size=''
    for _ in $(seq 100); do
        size=$(x xwininfo -root -tree 2>/dev/null |
               awk '/"Nebrax": \("/ { s = $(NF-1); split(s, wh, "x")
                   # not the start-up window of 250 × 186 pixels at a whole scale
                   if (wh[1] + 0 >= 600 && wh[1] * 186 != wh[2] * 250) { print s; exit } }')
        [[ -n $size ]] && break
        sleep 0.1
    done
    echo "${size%%+*}"
}

# --- the window's size, as before --------------------------------------------------------
window_size() { # SCREEN [ENV=VALUE...] -- ARGS...
    start_x "$1"; shift
    start_game "$@"
    game_window
    stop_game; stop_x
}
check() { # EXPECTED SCREEN [ENV...] -- ARGS...
    local expected=$1; shift
    local got; got=$(window_size "$@")
    if [[ $got != "$expected" ]]; then fail "$*: window $got, expected $expected"; fi
}

unset NEBRAX_SCALE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
check 1024x768  1024x768  -- --window
check 1024x768  1600x1200 -- --window
check 1844x1382 2048x1536 -- --window     # a window leaves a tenth of the screen free
check 2048x1536 3840x2160 -- --window
check 3840x2160 3840x2160 --            # without --window the backdrop covers the screen
check 1024x768  3840x2160 -- --window --scale 1
check 3072x2304 3840x2160 NEBRAX_SCALE=3 -- --window
check 1024x768  3840x2160 QT_SCALE_FACTOR=1 -- --window   # the player's own Qt setting stays

# --- the menu on screens of every size and desktop scale ---------------------------------
# The game area on a screen W × H at scale S, as the screen shows it: its left, top, width
# and height in screen pixels (the backdrop's size in game pixels rounded, the area centred).
area() { # W H S
    awk -v w="$1" -v h="$2" -v s="$3" 'function round(v) { return int(v + 0.5) }
        BEGIN { bw = round(w / s); bh = round(h / s)
                printf "%d %d %d %d\n", round(int((bw - 1024) / 2) * s), round(int((bh - 768) / 2) * s),
                       round(1024 * s), round(768 * s) }'
}
# The menu, skipped to its end, grabbed from the screen once it stands still.
grab_menu() { # FILE
    [[ -n $(game_window) ]] && sleep 1
    x xdotool key space # skips the story
    local last=''
    for _ in $(seq 40); do
        sleep 1
        x import -window root "$1.new.png"
        local sum; sum=$(md5sum <"$1.new.png")
        [[ $sum == "$last" ]] && break
        last=$sum
    done
    mv "$1.new.png" "$1"
}
# How far a part of a grab, scaled to 1024 × 768, is from the plain menu: 0 is the same.
distance() { # GRAB LEFT TOP WIDTH HEIGHT
    convert "$1" -crop "$4x$5+$2+$3" +repage -resize '1024x768!' -resize 256x192 "$work/part.png"
    compare -metric RMSE "$work/part.png" "$tmp/plain_small.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
click() { x xdotool mousemove "$1" "$2" click 1; sleep 0.7; x xdotool mousemove 0 0; sleep 0.3; }

start_x 1024x768
start_game -- --fullscreen
grab_menu "$tmp/plain.png"
stop_game; stop_x
convert "$tmp/plain.png" -resize 256x192 "$tmp/plain_small.png"

menu_check() { # SCREEN DPI SCALE
    local screen=$1 dpi=$2 scale=$3
    w=${screen%x*} h=${screen#*x}
    read -r left top width height < <(area "$w" "$h" "$scale")
    what="$screen at dpi $dpi"
    # the area inside the screen, 4:3, and filling it but where a whole multiple is kept
    awk -v w="$w" -v h="$h" -v s="$scale" -v l="$left" -v t="$top" -v aw="$width" -v ah="$height" \
        'BEGIN { fill = (w / h > 4 / 3) ? ah / h : aw / w
                 exit !(l >= 0 && t >= 0 && l + aw <= w && t + ah <= h && (fill >= 0.95 || s == int(s))) }' ||
        fail "$what: game area ${width}x$height+$left+$top does not fit the screen"
    start_x "$screen" "$dpi"
    start_game -- --fullscreen
    grab_menu "$work/menu.png"
    d=$(distance "$work/menu.png" "$left" "$top" "$width" "$height")
    echo "$what: scale $scale, game area ${width}x$height+$left+$top, distance to the plain menu $d"
    awk -v d="$d" 'BEGIN { exit !(d < 0.05) }' || fail "$what: the menu at ${width}x$height+$left+$top is not the plain menu (distance $d)"
    # nothing drawn outside the game area
    bbox=$(convert "$work/menu.png" -fuzz 4% -trim -format '%w %h %X %Y' info:)
    read -r bw bh bx by <<<"${bbox//+/}"
    ((bx >= left - 2 && by >= top - 2 && bx + bw <= left + width + 2 && by + bh <= top + height + 2)) ||
        fail "$what: drawn at ${bw}x$bh+$bx+$by outside the game area ${width}x$height+$left+$top"
    if [[ $dpi == 144 ]] || awk -v s="$scale" 'BEGIN { exit !(s < 1) }'; then
        # "Info and credits" begins at 408, 592: a click 8 pixels to its left does nothing,
        # one just inside its edge opens the credits
        at() { awk -v o="$1" -v p="$2" -v s="$scale" 'BEGIN { print int(o + p * s) }'; }
        click "$(at "$left" 400)" "$(at "$top" 602)"
        x import -window root "$work/beside.png"
        d=$(distance "$work/beside.png" "$left" "$top" "$width" "$height")
        awk -v d="$d" 'BEGIN { exit !(d < 0.05) }' || fail "$what: a click beside an entry changed the menu"
        click "$(at "$left" 409.5)" "$(at "$top" 602)"
        x import -window root "$work/credits.png"
        d=$(distance "$work/credits.png" "$left" "$top" "$width" "$height")
        awk -v d="$d" 'BEGIN { exit !(d > 0.1) }' || fail "$what: a click on the edge of an entry did not open it"
    fi
    stop_game; stop_x
}

# screen, Xft.dpi, the game's scale there (below 1 on a screen lower than 768 or narrower than
# 1024 pixels, where the game lies in a view that draws it smaller)
# Two screens at a time, each with its own files.
i=0
while read -r screen dpi scale; do
    i=$((i + 1))
    (work=$tmp/check$i; mkdir -p "$work"; home "$work/home"; trap 'stop_game; [[ -n $xserver ]] && stop_x' EXIT
     menu_check "$screen" "$dpi" "$scale") &
    ((i % 2 == 0)) && wait
done <<'EOF_SCREENS'
1920x1080 96 1
1920x1080 120 1.40625
1920x1080 144 1.40625
1280x720 96 0.9375
1024x600 96 0.78125
1280x800 96 1
1366x768 96 1
2560x1440 144 1.875
3840x2160 96 2
3840x2160 192 2
EOF_SCREENS
wait

# --- F11 and Alt+Enter, and the choice remembered ----------------------------------------
rm -rf "$XDG_CONFIG_HOME"
start_x 1920x1080 144
start_game --
grab_menu "$tmp/full.png"
[[ $(game_window) == 1920x1080 ]] || fail "the first start does not cover the screen"
x xdotool key F11; sleep 1
window=$(game_window)
awk -v s="$window" 'BEGIN { split(s, wh, "x"); d = wh[1] * 3 - wh[2] * 4; exit !(wh[1] < 1920 && d * d <= 64) }' ||
    fail "F11: window $window, expected a 4:3 window smaller than the screen"
grep -q 'window=true' "$XDG_CONFIG_HOME/nebrax/nebrax.conf" 2>/dev/null || fail "F11: the window is not remembered"
x xdotool key alt+Return; sleep 1
x import -window root "$tmp/back.png"
[[ $(game_window) == 1920x1080 ]] || fail "Alt+Enter does not cover the screen again"
d=$(compare -metric RMSE "$tmp/back.png" "$tmp/full.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v d="$d" 'BEGIN { exit !(d < 0.01) }' || fail "after F11 and Alt+Enter the menu is not as it was (distance $d)"
x xdotool key F11; sleep 1
stop_game
start_game --
[[ $(game_window) == "$window" ]] || fail "the next start does not open the remembered window"
stop_game
start_game -- --fullscreen
[[ $(game_window) == 1920x1080 ]] || fail "--fullscreen does not win over the remembered window"
stop_game; stop_x

failures=$(cat "$tmp/failures" 2>/dev/null | wc -l)
if ((failures)); then echo "$failures failures"; exit 1; fi
echo "all screen checks passed"
