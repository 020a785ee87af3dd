#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# then the sanitizer tier (scripts/test-sanitized.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" test
# The layout first: a file off the house style fails the run before the build.
"$root/scripts/check-format.sh"
# And the floors: no include runs to a folder docs/ARCHITECTURE.md does not allow.
"$root/scripts/check-floors.py"
# A build folder that scripts/play.sh set up lacks the tests: switch them on;
# a compiler warning fails the build.
QS_CMAKE_ARGS="-DQS_BUILD_TESTS=ON -DQS_BUILD_BENCHMARKS=ON -DQS_WARNINGS_AS_ERRORS=ON ${QS_CMAKE_ARGS:-}" QS_RECONFIGURE=1 \
  "$root/scripts/configure.sh"
# Then clang-tidy over what was just built (scripts/check-static.sh): any finding fails the run.
"$root/scripts/check-static.sh"
(cd "${QS_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$(nproc)" "$@")
# The toolkit-free tests again, under AddressSanitizer and UBSan.
"$root/scripts/test-sanitized.sh"
