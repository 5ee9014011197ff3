#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a temporary prefix and checks it as a player's machine would
# see it. Usage: install_test.sh BUILD_FOLDER FOLDERS_PROGRAM
set -uo pipefail
build=$1 folders=$2
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
expect_eq() { [[ "$1" == "$2" ]] || fail "$3: got '$1', expected '$2'"; }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }

# ---- what is installed where
for f in games/nebrax_eng games/nebrax_eng_nosound games/nebrax_deu games/nebrax_deu_nosound \
         share/games/nebrax/01.jpg share/games/nebrax/23.jpg share/games/nebrax/victory.mp3 \
         share/applications/org.nebrax.Nebrax.desktop share/applications/org.nebrax.Nebrax.Deutsch.desktop \
         share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/org.nebrax.Nebrax.png \
         share/metainfo/org.nebrax.Nebrax.metainfo.xml share/man/man6/nebrax.6.gz share/man/man6/nebrax_deu.6.gz \
         share/doc/nebrax/Manual_English.pdf share/doc/nebrax/Anleitung_Deutsch.pdf \
         share/doc/nebrax/copyright share/doc/nebrax/changelog.gz; do
    [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ -e $prefix/games/data ]] && fail "a data folder beside the installed programs"
expect_eq "$(ls "$prefix/share/games/nebrax" | wc -l)" "$(ls "$build/nebrax_eng/data" | wc -l)" "pictures and sounds installed"

# ---- launchers, AppStream data, manual page
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
grep -q "^Exec=$prefix/games/nebrax_eng$" "$prefix/share/applications/org.nebrax.Nebrax.desktop" \
    || fail "the English launcher starts nebrax_eng"
for launcher in "$prefix"/share/applications/*.desktop; do
    grep -q '^Keywords=' "$launcher" && grep -q '^Keywords\[de\]=' "$launcher" \
        || fail "$(basename "$launcher"): keywords in both languages"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.nebrax.Nebrax.metainfo.xml" >"$tmp/as.txt" 2>&1 \
    || { cat "$tmp/as.txt"; fail "appstreamcli validate"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/org.nebrax.Nebrax.metainfo.xml" \
    || fail "the metainfo names the licence"
grep -q '@' "$prefix/share/metainfo/org.nebrax.Nebrax.metainfo.xml" && fail "a placeholder left in the metainfo"
for shot in menu flight battle station; do
    file -b "$prefix/share/metainfo/org.nebrax.Nebrax/$shot.png" 2>/dev/null | grep -q '^PNG image data, 1024 x 768' \
        || fail "screenshot $shot.png is not a 1024 × 768 picture"
done

# ---- the licence and the history as Debian wants them
head -1 "$prefix/share/doc/nebrax/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3.0+$' "$prefix/share/doc/nebrax/copyright" || fail "the copyright file names the licence"
gzip -dc "$prefix/share/doc/nebrax/changelog.gz" 2>/dev/null | head -1 | grep -q '^nebrax (2\.0) ' \
    || fail "the changelog does not start with release 2.0"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/nebrax.6.gz" 2>&1 >/dev/null)
expect_eq "$man_warnings" "" "manual page warnings"
LC_ALL=C.UTF-8 man -l "$prefix/share/man/man6/nebrax_deu.6.gz" 2>/dev/null | grep -q NEBRAX_HOME || fail "the manual page names NEBRAX_HOME"

# ---- the manuals: real PDFs of several pages that name the game's keys
for pdf in Manual_English Anleitung_Deutsch; do
    file=$prefix/share/doc/nebrax/$pdf.pdf
    pages=$(pdfinfo "$file" 2>/dev/null | awk '/^Pages:/ {print $2}')
    [[ ${pages:-0} -ge 5 ]] || fail "$pdf.pdf has ${pages:-no} pages"
    pdfimages -list "$file" 2>/dev/null | awk 'NR > 2' | grep -q . || fail "$pdf.pdf holds no pictures"
done
pdftotext "$prefix/share/doc/nebrax/Manual_English.pdf" "$tmp/en.txt"
for key in Ctrl "Page Up" Space Esc F1 F8 F9 F10 F12 APA "Create wormhole"; do
    grep -q "$key" "$tmp/en.txt" || fail "Manual_English.pdf does not name '$key'"
done
pdftotext "$prefix/share/doc/nebrax/Anleitung_Deutsch.pdf" "$tmp/de.txt"
for key in Strg "Bild auf" Leertaste Esc F1 F8 F9 F10 F12 ALR "Wurmloch erzeugen"; do
    grep -q "$key" "$tmp/de.txt" || fail "Anleitung_Deutsch.pdf does not name '$key'"
done
# in the build tree each program has its own language's manual beside it
for exe in nebrax_eng nebrax_eng_nosound; do [[ -f $build/$exe/Manual_English.pdf ]] || fail "$exe: no manual"; done
for exe in nebrax_deu nebrax_deu_nosound; do [[ -f $build/$exe/Anleitung_Deutsch.pdf ]] || fail "$exe: no manual"; done

# ---- the installed program runs and writes nothing under the prefix
(cd "$prefix" && find . | sort) >"$tmp/before"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$tmp/xdg HOME=$tmp/home
unset NEBRAX_HOME NEBRAX_SCALE
timeout -k 2 3 "$prefix/games/nebrax_eng"
expect_eq "$?" 124 "the installed nebrax_eng runs until it is asked to end"
timeout -k 2 3 "$prefix/games/nebrax_deu_nosound" --window --scale 2
expect_eq "$?" 124 "the installed nebrax_deu_nosound runs with --window --scale 2"

# a program of the game placed beside the installed ones reads and writes as they do
cp "$folders" "$prefix/games/nebrax_folders"
mapfile -t where < <("$prefix/games/nebrax_folders" save)
user=$tmp/xdg/nebrax/nebrax_folders
expect_eq "${where[0]:-}" "$user" "installed: the app folder"
expect_eq "${where[1]:-}" "$prefix/share/games/nebrax/01.jpg" "installed: a picture"
expect_eq "${where[2]:-}" "$prefix/share/doc/nebrax/Manual_English.pdf" "installed: the manual"
[[ -f $user/data/current.gam && -f $user/data/current.log ]] || fail "installed: the backup is not in $user/data"
rm "$prefix/games/nebrax_folders"
(cd "$prefix" && find . | sort) >"$tmp/after"
diff "$tmp/before" "$tmp/after" || fail "something was written under the prefix"

# NEBRAX_HOME overrides the user's folder; pictures it lacks still come from the installed game
cp "$folders" "$prefix/games/nebrax_folders"
mapfile -t where < <(NEBRAX_HOME=$tmp/home "$prefix/games/nebrax_folders" save)
expect_eq "${where[0]:-}" "$tmp/home" "NEBRAX_HOME: the app folder"
expect_eq "${where[1]:-}" "$prefix/share/games/nebrax/01.jpg" "NEBRAX_HOME: a picture it lacks"
[[ -f $tmp/home/data/current.gam ]] || fail "NEBRAX_HOME: the backup is not there"
mkdir -p "$tmp/home/data" && cp "$prefix/share/games/nebrax/01.jpg" "$tmp/home/data/"
mapfile -t where < <(NEBRAX_HOME=$tmp/home "$prefix/games/nebrax_folders")
expect_eq "${where[1]:-}" "$tmp/home/data/01.jpg" "NEBRAX_HOME: a picture it holds"
# a relative XDG_DATA_HOME is ignored; without HOME the password database names the home
mapfile -t where < <(cd "$tmp" && XDG_DATA_HOME=rel "$prefix/games/nebrax_folders")
expect_eq "${where[0]:-}" "$tmp/home/.local/share/nebrax/nebrax_folders" "a relative XDG_DATA_HOME"
[[ -e $tmp/rel ]] && fail "a relative XDG_DATA_HOME made a folder under the working folder"
mapfile -t where < <(env -u HOME -u XDG_DATA_HOME "$prefix/games/nebrax_folders")
expect_eq "${where[0]:-}" "$(getent passwd "$(id -u)" | cut -d: -f6)/.local/share/nebrax/nebrax_folders" \
    "without HOME and XDG_DATA_HOME"
rmdir "${where[0]}" "${where[0]%/*}" 2>/dev/null   # made on first use; kept if it held anything
rm "$prefix/games/nebrax_folders"

# a program with data/ beside it (the build tree's layout) keeps everything in its own folder
mkdir -p "$tmp/game/data" && cp "$folders" "$tmp/game/nebrax_folders"
rm -rf "$tmp/xdg"
mapfile -t where < <("$tmp/game/nebrax_folders" save)
expect_eq "${where[0]:-}" "$tmp/game" "beside data/: the app folder"
expect_eq "${where[1]:-}" "$tmp/game/data/01.jpg" "beside data/: a picture"
[[ -f $tmp/game/data/current.gam ]] || fail "beside data/: the backup is not in its data/"
[[ -e $tmp/xdg ]] && fail "beside data/: the user's folder was touched"

if ((failures)); then echo "$failures failures"; exit 1; fi
echo "all install checks passed"
