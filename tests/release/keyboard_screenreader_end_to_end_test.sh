#!/usr/bin/env bash
# End to end, on a private X display with openbox, a session bus and the
# accessibility registry: a keyboard-only player with a screen reader plays a
# whole game, opens the review, copies a challenge, posts the score to our
# own server (loopback), reads the list, and opens and closes every window,
# all by keys; what the player hears is read back through AT-SPI
# (keyboard_screenreader_driver.py).
# Usage: keyboard_screenreader_end_to_end_test.sh SOURCE_DIR GAME SERVER DICT_TOOL
set -euo pipefail
source_dir=$1 game=$2 server=$3 dict_tool=$4
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/server.log" ] && { echo "--- server.log" >&2; tail -n 20 "$work/server.log" >&2; }
  exit 1
}
source "$source_dir/scripts/private-display.sh"

"$server" --listen 127.0.0.1:0 --db "$work/scores.sqlite" --access-log off 2>"$work/server.log" &
pids+=($!)
wait_for 100 grep -q "listening on" "$work/server.log" || fail "server did not start"
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")

private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# A session bus of its own; the registry starts on the first AT-SPI call.
# Debian's own Python: the AT-SPI bindings are its packages.
dbus-run-session -- timeout 240 /usr/bin/python3 "$source_dir/tests/release/keyboard_screenreader_driver.py" \
  "$game" "$dict_tool" "http://127.0.0.1:$port/" "$work/config" || fail "the keyboard and screen reader run failed"
