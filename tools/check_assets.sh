#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the generated assets: every picture at its size, every sound present, of the
# right length, not silent and not clipping, the music under its size budget.
# Needs ImageMagick's identify and sox with MP3 support (libsox-fmt-mp3).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
res="$root/res"
data="$root/data"
fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

# ---- pictures: name and size
pictures="
galaxy.jpg 768x768
title.png 299x45
star.png 12x12
ok.png 32x16
hand.png 32x32
powerscale.png 201x25
powerbar.png 201x25
gameover.png 800x400
menupanel.png 122x37
icon256.png 256x256
icon128.png 128x128
icon64.png 64x64
icon48.png 48x48
frmGam_barLeft_magenta.png 17x17
frmGam_barRight_magenta.png 17x17
frmGam_stripeEnd_magenta.png 8x8
frmGam_barLeft_green.png 17x17
frmGam_barRight_green.png 17x17
frmGam_stripeEnd_green.png 8x8
frmGam_barLeft_orange.png 17x17
frmGam_barRight_orange.png 17x17
frmGam_stripeEnd_orange.png 8x8
frmBat_Picture8.png 17x17
frmBat_Picture1.png 17x17
frmBat_Picture4.png 8x8
frmLog_barLeft.png 17x17
frmLog_barRight.png 17x17
frmLog_stripeEnd.png 8x8
frmSts_barLeft.png 17x17
frmSts_barRight.png 17x17
frmSts_stripeEnd.png 8x8
frmSts_headLeft.png 16x16
frmSts_headRight.png 16x16
"
echo "$pictures" | while read -r name size; do
    [ -n "$name" ] || continue
    f="$res/$name"
    if [ ! -f "$f" ]; then
        echo "FAIL: missing $f"
        exit 1
    fi
    got=$(identify -format '%wx%h' "$f")
    [ "$got" = "$size" ] || { echo "FAIL: $name is $got, not $size"; exit 1; }
    grep -q "<file>$name</file>" "$res/res.qrc" || { echo "FAIL: $name not in res.qrc"; exit 1; }
done || fail=1
[ "$(identify -format '%[channels]' "$res/hand.png")" = "srgba" ] || bad "hand.png has no transparency"
[ "$(identify -format '%[channels]' "$res/title.png")" = "srgba" ] || bad "title.png has no transparency"

for i in $(seq -w 1 23); do
    f="$data/$i.jpg"
    [ -f "$f" ] || { bad "missing $f"; continue; }
    got=$(identify -format '%wx%h' "$f")
    [ "$got" = "800x400" ] || bad "$i.jpg is $got"
done

# ---- sounds
# prints "length peak rms channels rate" of an MP3
probe() {
    len=$(sox --i -D "$1")
    ch=$(sox --i -c "$1")
    rate=$(sox --i -r "$1")
    stats=$(sox "$1" -n stat 2>&1)
    peak=$(echo "$stats" | awk '/Maximum amplitude/ {a=$3} /Minimum amplitude/ {b=-$3} END {print (a > b ? a : b)}')
    rms=$(echo "$stats" | awk '/RMS +amplitude/ {print $3}')
    echo "$len $peak $rms $ch $rate"
}

effects="click open close ping alert engine shot shotenemy hit heavyhit orchesterhit orchesterhits"
for p in $(seq 1 100); do effects="$effects p$p"; done
for name in $effects; do
    f="$data/$name.mp3"
    [ -f "$f" ] || { bad "missing $f"; continue; }
    set -- $(probe "$f")
    awk -v n="$name" -v l="$1" -v p="$2" -v r="$3" 'BEGIN {
        if (l >= 1.5) { print "FAIL: " n " lasts " l " s"; exit 1 }
        if (p >= 0.999) { print "FAIL: " n " clips (peak " p ")"; exit 1 }
        if (r < 0.003) { print "FAIL: " n " is silent (rms " r ")"; exit 1 }
    }' || fail=1
    [ "$5" = "44100" ] || bad "$name is $5 Hz"
done

# name, shortest and longest length in seconds
music="
intro 95 105
maintheme 40 52
menu 40 52
space 120 180
flight 120 180
fight 50 63
station 90 120
victory 20 40
"
total=0
echo "$music" | while read -r name lo hi; do
    [ -n "$name" ] || continue
    f="$data/$name.mp3"
    [ -f "$f" ] || { echo "FAIL: missing $f"; exit 1; }
    set -- $(probe "$f")
    awk -v n="$name" -v l="$1" -v p="$2" -v r="$3" -v lo="$lo" -v hi="$hi" 'BEGIN {
        if (l < lo || l > hi) { print "FAIL: " n " lasts " l " s, not " lo "-" hi; exit 1 }
        if (p >= 0.999) { print "FAIL: " n " clips (peak " p ")"; exit 1 }
        if (r < 0.02) { print "FAIL: " n " is too quiet (rms " r ")"; exit 1 }
    }' || exit 1
    [ "$4" = "2" ] || { echo "FAIL: $name is not stereo"; exit 1; }
    [ "$5" = "44100" ] || { echo "FAIL: $name is $5 Hz"; exit 1; }
done || fail=1
for name in intro maintheme menu space flight fight station victory; do
    [ -f "$data/$name.mp3" ] && total=$((total + $(stat -c %s "$data/$name.mp3")))
done
[ "$total" -lt 15000000 ] || bad "music takes $total bytes"

if [ "$fail" -ne 0 ]; then
    echo "asset check failed"
    exit 1
fi
echo "assets ok: $(ls "$res" | wc -l) files in res/, $(ls "$data" | wc -l) in data/, music $total bytes"
