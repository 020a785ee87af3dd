#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh"
cd "${QS_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)" "$@"
