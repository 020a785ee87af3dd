#!/usr/bin/env bash
# The sanitizer tier: the toolkit-free libraries, tools and their unit tests
# built with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder
# of their own ($QS_SANITIZE_BUILD_DIR, by default build-sanitize/), then run.
# Any report of either sanitizer fails the test that caused it. Each test
# program is one CTest test here (say, unit.server_test); its failures are
# named in its output, and the program's --gtest_filter runs a single test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
QS_BUILD_DIR="$build" QS_CMAKE_ARGS="-DQS_SANITIZE=ON -DQS_BUILD_BENCHMARKS=OFF" "$root/scripts/configure.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j "$(nproc)" -R '^unit\.' "$@"
