#!/usr/bin/env bash
# Installs what building needs (the player's set), builds the game, its tools,
# the server and the manual pages without tests or benchmarks in
# build-release/ ($QS_RELEASE_DIR), and makes the Debian packages there.
# Then: `sudo cmake --install build-release`, or install a package with apt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" play
build="${QS_RELEASE_DIR:-$root/build-release}"
QS_BUILD_DIR="$build" QS_RECONFIGURE=1 \
  QS_CMAKE_ARGS="-DQS_BUILD_TESTS=OFF -DQS_BUILD_BENCHMARKS=OFF ${QS_CMAKE_ARGS:-}" \
  "$root/scripts/configure.sh"
(cd "$build" && cpack)
