#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the manuals as books: their document information, and that the table of contents
# names the page on which each chapter really begins, with that number in the page's footer.
# Usage: pdf_book_test.sh MANUAL_FOLDER
set -uo pipefail
folder=$1
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

check() {  # PDF TITLE LANGUAGE_AS_HEX
    local pdf=$folder/$1.pdf title=$2 lang=$3
    local info
    info=$(pdfinfo "$pdf" 2>/dev/null) || { fail "$1: not a PDF"; return; }
    grep -qx "Title: *$title" <<<"$info" || fail "$1: title"
    grep -qx "Author: *The Nebrax developers" <<<"$info" || fail "$1: author"
    grep -q "^Subject: .*NEBRAX" <<<"$info" || fail "$1: subject"
    grep -aq "/Lang <FEFF$lang>" "$pdf" || fail "$1: language"

    local entries=0 number chapter page
    while IFS=$'\t' read -r number chapter page; do
        entries=$((entries + 1))
        local text
        text=$(pdftotext -layout -f "$page" -l "$page" "$pdf" - 2>/dev/null)
        grep -q "^ *$number\. $chapter *\$" <<<"$text" || fail "$1: chapter $number is not on page $page"
        grep -q " $page *\$" <<<"$(grep "[^[:space:]]" <<<"$text" | tail -n 1)" || fail "$1: page $page has no number in its footer"
    done < <(pdftotext -layout -f 2 -l 2 "$pdf" - 2>/dev/null |
             sed -nE 's/^ *([0-9]+)\. (.*[^ ]) +([0-9]+) *$/\1\t\2\t\3/p')
    [[ $entries -eq 15 ]] || fail "$1: $entries chapters in the table of contents, expected 15"
}

check Manual_English "NEBRAX – Manual" 0065006E
check Anleitung_Deutsch "NEBRAX – Anleitung" 00640065
[[ $failures -eq 0 ]] && echo "manuals: all checks passed"
exit $((failures > 0))
