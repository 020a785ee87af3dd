#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" --target quarnelsolo
exec "${QS_BUILD_DIR:-$root/build}/src/app/quarnelsolo" "$@"
