#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing 青简 needs.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ccache python3 python3-numpy
  qt6-base-dev qt6-webengine-dev qt6-charts-dev qt6-multimedia-dev libgl-dev libxkbcommon-dev libfontconfig-dev
  libespeak-ng-dev espeak-ng-data espeak-ng
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-gkai00mp fonts-arphic-gbsn00lp fonts-droid-fallback fonts-sil-andika
  xvfb xauth imagemagick
  clang clang-format libfuzzer-14-dev
  dpkg-dev librsvg2-bin desktop-file-utils appstream xdotool python3-xlib dbus-daemon
  libboost-dev libqt6sql6-sqlite libqt6sql6-psql postgresql python3
  poppler-utils python3-jieba rubberband-cli
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
