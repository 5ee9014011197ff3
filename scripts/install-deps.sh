#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing need (as root; only what is missing).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libsdl2-mixer-dev
          libgtest-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
          # the package (cpack: dpkg-shlibdeps, file) and the checks of the installed game
          dpkg-dev file desktop-file-utils appstream poppler-utils man-db
          # Qt's high-DPI scaling, which the game changes while its windows are open
          qt6-base-private-dev
          # the programs on virtual X screens of several sizes and desktop scales
          xvfb x11-utils x11-xserver-utils xdotool imagemagick)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
