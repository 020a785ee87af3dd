#!/usr/bin/env bash
# The distribution's build, -DQS_SELF_UPDATE=OFF, in a build folder of its
# own: it configures and builds, its main window has no update item or panel
# (the window's own tests, compiled that way), its command line has no
# installer options, its program holds no trace of the package-list probe,
# which the default build's program does, and it makes no request at start.
# Usage: without_self_update_check.sh <source dir> <build dir to use> <default build's game>
set -euo pipefail
source_dir="$1" build="$2" default_game="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }

QS_BUILD_DIR="$build" QS_RECONFIGURE=1 \
  QS_CMAKE_ARGS="-DQS_SELF_UPDATE=OFF -DQS_BUILD_BENCHMARKS=OFF -DQS_WARNINGS_AS_ERRORS=ON" \
  "$source_dir/scripts/configure.sh" --target quarnelsolo app_test -j "${QS_TEST_JOBS:-4}" >"$build.log" 2>&1 ||
  { tail -40 "$build.log" >&2; fail "the build without the self-update failed (log: $build.log)"; }
game="$build/src/app/quarnelsolo"

# The game's own tests as that build compiles them: among them its menus,
# panels and settings switches, and its command line.
"$build/tests/app/app_test" --gtest_brief=1 ||
  fail "the main window's tests fail without the self-update"

help="$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help)"
grep -q -- '--today' <<<"$help" || fail "--help lost the ordinary options: $help"
if grep -q -- '--updated\|--install-progress' <<<"$help"; then
  fail "--help still offers the installer's options"
fi

# The probe's folder is a plain string in the code that reads it.
grep -q '/var/lib/dpkg' "$default_game" || fail "the default build's program has no package-list probe to look for"
if grep -q '/var/lib/dpkg' "$game"; then
  fail "the program built without the self-update still reads the package lists"
fi
# No request at start: with its window up, the game has not loaded its
# network module (built beside it), which the first request would load.
[ -f "$build/src/app/quarnelsolo-network.so" ] || fail "no network module beside the program"
config="$(mktemp -d)"
QT_QPA_PLATFORM=offscreen QUARNELSOLO_SERVICE_URL=http://127.0.0.1:9/ "$game" --config-dir "$config" \
  </dev/null >"$build.game.log" 2>&1 &
pid=$!
sleep 3
running=no loaded=no
if kill -0 "$pid" 2>/dev/null; then
  running=yes
  grep -q 'quarnelsolo-network\.so' "/proc/$pid/maps" && loaded=yes
  kill -TERM "$pid"
fi
wait "$pid" || true
rm -rf "$config"
[ "$running" = yes ] || { cat "$build.game.log" >&2; fail "the game built without the self-update did not stay open"; }
[ "$loaded" = no ] || fail "the game built without the self-update loaded its network module at start"
echo "build without the self-update passed"
