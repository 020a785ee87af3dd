#!/usr/bin/env bash
# Configures (once) and builds the project in build/ ($QS_BUILD_DIR). Extra
# arguments go to the build; $QS_CMAKE_ARGS, to the first configure, or to
# every one when $QS_RECONFIGURE is set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_BUILD_DIR:-$root/build}"
# ccache, when present, lets several checkouts share compiled objects; paths
# under the checkout are hashed relative to it.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ] || [ -n "${QS_RECONFIGURE:-}" ]; then
  read -r -a extra <<<"${QS_CMAKE_ARGS:-}"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${extra[@]}"
fi
cmake --build "$build" "$@"
