#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz, clang 14 with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while: the tally formats, the
# list page reader and the parsers at the edge (UTF-8, post rules, minisign, the
# settings file).
#
#   scripts/fuzz.sh [--seconds N] [--target unpack|loadgrid|roundtrip|listpage|utf8|postrules|gamerecord|race|minisign|ini]...
#
# N defaults to 60 seconds per target. The saved corpus in tests/fuzz/corpus
# seeds every run and is never written to; new inputs go to a work folder in
# the build folder. A crash stops the run with the failing input saved there
# as crash-*; copy it into tests/fuzz/corpus/<target>/ once it is fixed.
# The build folder is $QS_FUZZ_BUILD_DIR, by default build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds=60
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --target) targets+=("$2"); shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--target NAME]..." >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=(unpack loadgrid roundtrip listpage utf8 postrules gamerecord race minisign ini)

compiler="${QS_FUZZ_CXX:-clang++-14}"
if ! command -v "$compiler" >/dev/null; then
  echo "fuzz.sh: $compiler not found (scripts/install-deps.sh installs clang-14)" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
fi
cmake --build "$build" -j2

# Longest inputs: enough for a container of a few blocks, a grid of a few
# hundred cells, a list page of some dozens of rows, a long query, a game
# record past its bound, a key with a signature file, a settings file.
declare -A max_len=([unpack]=70000 [loadgrid]=8192 [roundtrip]=70000 [listpage]=16384 [utf8]=4096 [postrules]=4096 [gamerecord]=2048 [race]=4096
  [minisign]=4096 [ini]=8192)
for target in "${targets[@]}"; do
  work="$build/work/$target"
  mkdir -p "$work" "$build/artifacts"
  echo "== fuzz_$target for ${seconds}s"
  "$build/fuzz_$target" "$work" "$root/tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 2>&1 | tail -n 7
  status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$target failed (status $status); inputs in $build/artifacts" >&2
    exit "$status"
  fi
done
