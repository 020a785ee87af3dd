#!/usr/bin/env bash
# End to end, on a private X display with openbox: a player's game of release
# 1.0.3 finds 1.0.4 on our own score server (loopback), the player clicks OK,
# the installer made by scripts/release.sh shows its progress window, and
# 1.0.4 starts by itself, in the old program's place, having removed the
# installer and the backup.
# Both releases play their sounds through the one built sound module and
# make their requests through the one built network module.
# Usage: update_end_to_end_test.sh SOURCE_DIR GAME_1.0.3 GAME_1.0.4 SERVER KEY_DIR SOUND_MODULE NETWORK_MODULE
set -euo pipefail
source_dir=$1 old_game=$2 new_game=$3 server=$4 keys=$5 sound_module=$6 network_module=$7
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The new version runs on its own; end it by its program file.
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = "$work/game/quarnelsolo" ] && kill "${proc#/proc/}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in server.log game.log; do
    [ -s "$work/$log" ] && { echo "--- $log" >&2; tail -n 40 "$work/$log" >&2; }
  done
  if [ -n "${DISPLAY:-}" ]; then
    echo "--- windows on $DISPLAY:" >&2
    for w in $(xdotool search --name . 2>/dev/null); do
      echo "$(xdotool getwindowname "$w" 2>/dev/null): $(xwininfo -id "$w" 2>/dev/null | grep -E 'Map State' | tr -s ' ')" >&2
      xprop -id "$w" WM_STATE _NET_WM_STATE _NET_WM_DESKTOP WM_HINTS >&2 2>/dev/null || true
    done
    for pid in "${private_display_pids[@]}"; do
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = openbox ] || continue
      echo "--- openbox ($pid):" >&2
      gdb -p "$pid" -batch -ex "bt 15" >&2 2>/dev/null || true
    done
  fi
  [ -n "${game:-}" ] && [ -d "/proc/$game" ] && { echo "--- the game's threads:" >&2; gdb -p "$game" -batch -ex "thread apply all bt 12" >&2 2>/dev/null || true; }
  exit 1
}
source "$source_dir/scripts/private-display.sh"

# The release of 1.0.4 on the server.
mkdir -p "$work/release" "$work/game" "$work/home" "$work/config"
"$source_dir/scripts/release.sh" --program "$new_game" --sound-module "$sound_module" --network-module "$network_module" --version 1.0.4 \
  --secret-key "$keys/maker.key" --public-key "$keys/maker.pub" --out "$work/release" </dev/null >/dev/null
"$server" --listen 127.0.0.1:0 --db "$work/scores.sqlite" --release-dir "$work/release" \
  --access-log "$work/access.log" 2>"$work/server.log" &
pids+=($!)
wait_for 100 grep -q "listening on" "$work/server.log" || fail "server did not start"
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")
export QUARNELSOLO_SERVICE_URL="http://127.0.0.1:$port/"

# A private display with a window manager.
private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The player's 1.0.3.
cp "$old_game" "$work/game/quarnelsolo"
# Its modules differ from the new release's by bytes past the loaded parts,
# which the loader never reads, so that the update's copies can be told apart.
{ cat "$sound_module"; printf 'release 1.0.3'; } >"$work/game/quarnelsolo-sound.so"
{ cat "$network_module"; printf 'release 1.0.3'; } >"$work/game/quarnelsolo-network.so"
"$work/game/quarnelsolo" --config-dir "$work/config" </dev/null >"$work/game.log" 2>&1 &
game=$!
window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Quarnel Solo$' 2>/dev/null | head -n1); [ -n "$window" ]; }
# A generous wait: CI runs this beside the fuzzers and the package tests.
wait_for 900 find_window || fail "the game's window did not appear$([ -d "/proc/$game" ] || echo " (the game has ended)")"
wait_for 100 grep -q "quarnelsoloversion.txt" "$work/access.log" || fail "no version check"
sleep 1 # the reply reaches the panel

# OK on the offer: the panel's OK button, at its place in the window's client
# area. The menu bar above the client is some 20 pixels high, depending on
# the font; a click that misses the button by a few pixels lands on the
# panel, which takes no action, so a few heights are tried in turn.
x=$((2 + 2 + 83 + 43 + 53))
clicked=no
for menu in 20 28 12 36; do
  xdotool mousemove --window "$window" "$x" $((menu + 1 + 24 + 168 + 90 + 12)) click 1
  if wait_for 20 grep -q "qnssetup.run.minisig" "$work/access.log"; then clicked=yes; break; fi
done
[ "$clicked" = yes ] || fail "OK on the offer did not start the update"

# The installer's progress window, then the new version in the old one's place.
wait_for 200 xdotool search --name '^Quarnel Solo Setup$' >/dev/null 2>&1 || fail "no progress window"
wait_for 100 test ! -d "/proc/$game" || fail "1.0.3 did not end"
new_running() {
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = "$work/game/quarnelsolo" ] && return 0
  done
  return 1
}
wait_for 300 new_running || fail "1.0.4 did not start"
[ "$(env -u DISPLAY "$work/game/quarnelsolo" --version)" = "quarnelsolo 1.0.4" ] || fail "the program is not 1.0.4"
wait_for 900 find_window || fail "1.0.4 shows no window"
cleared() { [ ! -e "$work/game/qnssetup.run" ] && [ ! -e "$work/game/quarnelsolo.BAK" ]; }
wait_for 100 cleared || fail "leftovers stay: $(ls "$work/game")"
[ "$(ls -A "$work/game" | tr '\n' ' ')" = "quarnelsolo quarnelsolo-network.so quarnelsolo-sound.so " ] ||
  fail "the game folder holds $(ls -A "$work/game")"
# The update brought the new release's modules, whole.
cmp -s "$sound_module" "$work/game/quarnelsolo-sound.so" || fail "the sound module was not installed whole"
cmp -s "$network_module" "$work/game/quarnelsolo-network.so" || fail "the network module was not installed whole"
# Both releases made their requests through their modules.
if grep -q 'the network is off' "$work/game.log"; then cat "$work/game.log" >&2; fail "1.0.3 found no network module"; fi
grep -q "GET /quarnelsolo/qnssetup.run.minisig" "$work/access.log" || fail "no signature fetched"
echo "update 1.0.3 -> 1.0.4: all checks passed"
