#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tests and its tools need.
# Skips the work when everything is already there; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  liblz4-dev libxxhash-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth x11-utils openbox libxcb1-dev imagemagick sox xdotool time ccache
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql wrk openssl
  libsodium-dev minisign makeself
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
