#!/usr/bin/env bash
# Two games race each other on two private X displays with openbox, through
# our own server on loopback (race_two_games_driver.py): one starts the race
# from its menu, the other joins by the link and loses its line for a while
# mid-race; both finish, and REMATCH puts both in the next room.
# Usage: race_two_games_test.sh SOURCE_DIR GAME SERVER DICT_TOOL
set -euo pipefail
source_dir=$1 game=$2 server=$3 dict_tool=$4
# shellcheck source=desktop_session.sh
source "$source_dir/tests/release/desktop_session.sh"

# Both games come from 127.0.0.1: one address's bound on race requests
# would be shared by the two.
start_server 300 --race-rate-limit 0

private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
display_ann=$DISPLAY
"$source_dir/scripts/private-display.sh" --size 1280x1024 --window-manager openbox >"$work/display" &
pids+=($!)
wait_for 300 test -s "$work/display" || fail "no second private display"
display_bo=$(head -n1 "$work/display")

private_session
mkdir -p "$work/ann" "$work/bo"
# Both players' names are known, as after any game played.
printf '[quarnelsolo]\nName=Ann\nSounds=no\n' >"$work/ann/quarnelsolo.ini"
printf '[quarnelsolo]\nName=Bo\nSounds=no\n' >"$work/bo/quarnelsolo.ini"

dbus-run-session -- timeout 240 /usr/bin/python3 "$source_dir/tests/release/race_two_games_driver.py" \
  "$game" "$dict_tool" "http://127.0.0.1:$port/" "$work/ann" "$work/bo" "$display_ann" "$display_bo" ||
  fail "the two games' race failed"
echo "two games raced: ok"
