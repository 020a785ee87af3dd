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
# shellcheck source=desktop_session.sh
source "$source_dir/tests/release/desktop_session.sh"

start_server 100

private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
private_session
mkdir -p "$work/config"

# A session bus of its own; the registry starts on the first AT-SPI call.
# Debian's own Python: the AT-SPI bindings are its packages.
dbus-run-session -- timeout 240 /usr/bin/python3 "$source_dir/tests/release/keyboard_screenreader_driver.py" \
  "$game" "$dict_tool" "http://127.0.0.1:$port/" "$work/config" || fail "the keyboard and screen reader run failed"
