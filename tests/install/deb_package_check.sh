#!/usr/bin/env bash
# Builds the Debian packages from the build folder, checks them with lintian,
# unpacks them into a temporary root and uses them there as a player would:
# the game opens on the offscreen platform with a temporary home, ends on
# SIGTERM like a closed window and leaves its settings in that home's
# configuration folder, its state in the home's state folder (moved there
# from beside the settings) and nothing else; the tools and the server answer
# --help. The server's systemd unit passes `systemd-analyze verify`, scores at
# most 2.0 in `systemd-analyze security`, and the server starts and answers
# with the unit's own settings in empty state and log folders, made as
# systemd makes them from the unit's StateDirectory= and LogsDirectory=.
# Usage: deb_package_check.sh <build dir>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
game_pid=""
server_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill -KILL "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/packages" >/dev/null)
game_deb=("$work"/packages/quarnelsolo_*.deb)
server_deb=("$work"/packages/quarnelsolo-server_*.deb)
[ -f "${game_deb[0]}" ] && [ -f "${server_deb[0]}" ] || fail "cpack made no packages"

# Errors fail; warnings are shown for the record. This is the developers'
# build (with the self-update, without Debian's flags): the distribution's
# build is held to every tag in release_build_check.sh.
lintian --fail-on error --tag-display-limit 0 "${game_deb[0]}" "${server_deb[0]}"

dpkg-deb -f "${game_deb[0]}" Depends | grep -q 'libqt6widgets6' || fail "game package lacks its library dependencies"
dpkg-deb -f "${game_deb[0]}" Depends | grep -q 'qt6-qpa-plugins' || fail "game package lacks its run-time plug-ins"

root="$work/root"
mkdir -p "$root" "$work/home"
dpkg -x "${game_deb[0]}" "$root"
dpkg -x "${server_deb[0]}" "$root"

for tool in usr/games/quarnelsolo-tally usr/games/quarnelsolo-dict usr/games/quarnelsolo-race usr/sbin/quarnelsolo-server; do
  "$root/$tool" --help | grep -q . || fail "$tool --help printed nothing"
done

# The unit as packaged, checked with its ExecStart pointing into the
# temporary root (verify insists that the program exists and runs).
unit="$root/usr/lib/systemd/system/quarnelsolo-server.service"
[ -f "$unit" ] || fail "the server package has no systemd unit"
grep -qx 'ExecStart=/usr/sbin/quarnelsolo-server' "$unit" || fail "the unit does not start the packaged program"
mkdir -p "$work/unit"
sed "s#^ExecStart=.*#ExecStart=$root/usr/sbin/quarnelsolo-server#" "$unit" >"$work/unit/quarnelsolo-server.service"
verify_log="$(systemd-analyze verify --man=no "$work/unit/quarnelsolo-server.service" 2>&1)" \
  || fail "systemd-analyze verify refused the unit: $verify_log"
[ -z "$verify_log" ] || fail "systemd-analyze verify warned about the unit: $verify_log"
# The exposure systemd reckons for the unit's sandbox, 0 (shut) to 10 (open).
security_log="$(systemd-analyze security --offline=yes --threshold=20 "$work/unit/quarnelsolo-server.service" 2>&1)" \
  || fail "the unit's exposure is above 2.0: $(echo "$security_log" | tail -n 1)"

# The unit's start on a fresh install: /var/lib and /var/log stand in
# temporary folders, holding only what StateDirectory= and LogsDirectory=
# make; the settings are the unit's Environment= lines, but for a free
# loopback port.
state_root="$work/var-lib"
logs_root="$work/var-log"
mkdir -p "$state_root" "$logs_root"
for folder in $(sed -n 's/^StateDirectory=//p' "$unit"); do
  mkdir -p "$state_root/$folder"
done
for folder in $(sed -n 's/^LogsDirectory=//p' "$unit"); do
  mkdir -p "$logs_root/$folder"
done
server_env=(PATH=/usr/bin:/bin)
while IFS= read -r setting; do
  setting="${setting//\/var\/lib\//$state_root/}"
  setting="${setting//\/var\/log\//$logs_root/}"
  case "$setting" in
    QUARNELSOLO_SERVER_LISTEN=*) setting="QUARNELSOLO_SERVER_LISTEN=127.0.0.1:0" ;;
  esac
  server_env+=("$setting")
done < <(sed -n 's/^Environment=//p' "$unit")
working_dir="$(sed -n 's/^WorkingDirectory=//p' "$unit")"
(cd "${working_dir/\/var\/lib\//$state_root/}" && exec env -i "${server_env[@]}" "$root/usr/sbin/quarnelsolo-server") \
  >"$work/server.log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/.*listening on [^ ]*:\([0-9][0-9]*\),.*/\1/p' "$work/server.log")"
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/server.log" >&2; fail "the server did not start with the unit's settings"; }
python3 - "$port" <<'PY' || { cat "$work/server.log" >&2; fail "the server started by the unit's settings does not answer"; }
import sys, urllib.request
with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/healthz", timeout=10) as reply:
    sys.exit(0 if reply.status == 200 else 1)
PY
kill -TERM "$server_pid"
wait "$server_pid" || fail "the server did not end cleanly on SIGTERM"
server_pid=""
grep -q '"GET /healthz HTTP/1.1" 200' "$logs_root/quarnelsolo-server/access.log" ||
  fail "the unit's access log in its LogsDirectory= holds no request"

# A clean environment: only the temporary home and runtime folder say where
# files go. The start-up update check goes to loopback, where nothing listens.
# The home holds the played days where an earlier version kept them, beside
# the settings: the game moves them into the state folder.
mkdir -p "$work/home/.config/quarnelsolo" "$work/run"
chmod 700 "$work/run"
printf '2026-12-01\n2026-12-02\n' >"$work/home/.config/quarnelsolo/quarnelsolodays.txt"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
  QUARNELSOLO_SERVICE_URL=http://127.0.0.1:9/ "$root/usr/games/quarnelsolo" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 3
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game did not stay open"; }
# The update check at start made the packaged game load its packaged
# network module, found from the program's folder.
grep -q "$root/usr/lib/games/quarnelsolo/quarnelsolo-network.so" "/proc/$game_pid/maps" ||
  { cat "$work/game.log" >&2; fail "the packaged game did not load its network module for the update check"; }
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with status $status"; }
[ -f "$work/home/.config/quarnelsolo/quarnelsolo.ini" ] || fail "no settings under the home's .config"
[ "$(cat "$work/home/.local/state/quarnelsolo/quarnelsolodays.txt" 2>/dev/null)" = "$(printf '2026-12-01\n2026-12-02')" ] ||
  fail "the played days did not move whole into the home's state folder"
# A normal run leaves only the files it keeps on purpose: the settings, the
# state (the days it moved, the tally it saves at the end), and in the
# runtime folder its lock file; folders may stay.
kept="$(cd "$work" && find home run -type f -o -type l | sort | tr '\n' ' ')"
[ "$kept" = "home/.config/quarnelsolo/quarnelsolo.ini home/.local/state/quarnelsolo/quarnelsolodays.txt home/.local/state/quarnelsolo/quarnelsolotally.tld run/quarnelsolo.running " ] ||
  fail "the game left other files behind: $kept"
# The packaged game found its packaged sound module (it plays its first sound
# once the window is up).
[ -f "$root/usr/lib/games/quarnelsolo/quarnelsolo-sound.so" ] || fail "the game package has no sound module"
[ -f "$root/usr/lib/games/quarnelsolo/quarnelsolo-network.so" ] || fail "the game package has no network module"
# A module is no library for the loader's cache: the package runs no ldconfig.
if dpkg-deb --ctrl-tarfile "${game_deb[0]}" | tar -t | grep -qE 'postinst|postrm'; then
  fail "the game package has maintainer scripts (an ldconfig call for its module?)"
fi
if grep -q 'sounds are off' "$work/game.log"; then cat "$work/game.log" >&2; fail "the packaged game did not load its sound module"; fi
if ls "$root/usr/games" | grep -qvxE 'quarnelsolo(-tally|-dict|-race)?'; then
  fail "the game wrote beside its installed program: $(ls "$root/usr/games")"
fi
echo "Debian package check passed"
