#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Paravel needs.
# Quick when they are all there already: apt is only called for missing packages.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev libqt6sql6-sqlite libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool qt6-websockets-dev
  qt6-declarative-dev
  tango-icon-theme
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n xdg-utils desktop-file-utils
  librsvg2-bin dpkg-dev appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null
