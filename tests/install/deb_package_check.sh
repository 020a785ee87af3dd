#!/usr/bin/env bash
# Builds the Debian packages from the build folder, checks them with lintian,
# unpacks them into a temporary root and uses them there as a player would:
# the game opens on the offscreen platform with a temporary home, ends on
# SIGTERM like a closed window and leaves its settings in that home's
# configuration folder; the tools and the server answer --help.
# Usage: deb_package_check.sh <build dir>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/packages" >/dev/null)
game_deb=("$work"/packages/quarnelsolo_*.deb)
server_deb=("$work"/packages/quarnelsolo-server_*.deb)
[ -f "${game_deb[0]}" ] && [ -f "${server_deb[0]}" ] || fail "cpack made no packages"

# Errors fail; warnings are shown for the record.
lintian --fail-on error --tag-display-limit 0 "${game_deb[0]}" "${server_deb[0]}"

dpkg-deb -f "${game_deb[0]}" Depends | grep -q 'libqt6widgets6' || fail "game package lacks its library dependencies"
dpkg-deb -f "${game_deb[0]}" Depends | grep -q 'qt6-qpa-plugins' || fail "game package lacks its run-time plug-ins"

root="$work/root"
mkdir -p "$root" "$work/home"
dpkg -x "${game_deb[0]}" "$root"
dpkg -x "${server_deb[0]}" "$root"

for tool in usr/bin/quarnelsolo-tally usr/bin/quarnelsolo-dict usr/sbin/quarnelsolo-server; do
  "$root/$tool" --help | grep -q . || fail "$tool --help printed nothing"
done

# A clean environment: only the temporary home says where files go.
env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  "$root/usr/games/quarnelsolo" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 3
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game did not stay open"; }
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with status $status"; }
[ -f "$work/home/.config/quarnelsolo/quarnelsolo.ini" ] || fail "no settings under the home's .config"
if ls "$root/usr/games" | grep -qv '^quarnelsolo$'; then
  fail "the game wrote beside its installed program: $(ls "$root/usr/games")"
fi
echo "Debian package check passed"
