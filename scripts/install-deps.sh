#!/usr/bin/env bash
# Installs the Debian 12 packages one purpose needs:
#   install-deps.sh play   building and playing the game (scripts/play.sh)
#   install-deps.sh test   that, plus what the tests, fuzzing and benchmarks
#                          need (scripts/test.sh, the default)
# Skips the work when everything is already there; uses sudo when not root.
set -euo pipefail

# Building the game, its tools and the score server, and playing; the Debian
# packages too (cpack reads each program's kind with file, dpkg-dev gives the
# flags, the library dependencies and the changelog's date); Qt's tools that
# build the game's catalogues and Qt's own translations of its dialogs.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libmicrohttpd-dev libsqlite3-dev libpq-dev libxxhash-dev
  fonts-liberation2 fonts-dejavu-core
  libsodium-dev nlohmann-json3-dev libcurl4-openssl-dev
  scdoc dpkg-dev file
)
# The test suite, the static analysis, the fuzzers, the benchmarks (and the
# start-up profile) and the package checks; git lists the files the layout
# check reads (a minimal system has none). cpp-httplib serves and fetches in
# the tests and the server benchmark only; the game and the server do without it.
# weston and the toolkit's Wayland platform run the game under a headless
# Wayland compositor.
test_packages=(
  python3 git ccache time valgrind
  libgtest-dev libgmock-dev libbenchmark-dev liblz4-dev libcpp-httplib-dev
  clang-14 libclang-rt-14-dev clang-format clang-tidy-14
  xvfb x11-utils openbox libxcb1-dev imagemagick sox xdotool
  weston qt6-wayland
  postgresql sqlite3 haproxy python3-prometheus-client wrk openssl minisign makeself
  desktop-file-utils appstream lintian chromium xdg-utils systemd strace
  at-spi2-core dbus-x11 python3-gi gir1.2-atspi-2.0
)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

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
