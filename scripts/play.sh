#!/usr/bin/env bash
# Installs what building and playing need (no test or benchmark tools), builds
# the game, its two tools and the score server, and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" play
# A build folder that scripts/test.sh set up keeps its tests; a new one leaves
# them and the benchmarks out, so their libraries are not needed.
if [ ! -f "${QS_BUILD_DIR:-$root/build}/build.ninja" ]; then
  export QS_CMAKE_ARGS="-DQS_BUILD_TESTS=OFF -DQS_BUILD_BENCHMARKS=OFF ${QS_CMAKE_ARGS:-}"
fi
"$root/scripts/configure.sh" --target quarnelsolo quarnelsolo-server quarnelsolo-dict quarnelsolo-tally quarnelsolo-race
exec "${QS_BUILD_DIR:-$root/build}/src/app/quarnelsolo" "$@"
