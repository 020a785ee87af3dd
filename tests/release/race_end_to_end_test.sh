#!/usr/bin/env bash
# End to end, on a private X display with openbox, a session bus and the
# accessibility registry: the game joins a race by its link, against the
# reference racer playing a record, through our own server on loopback. The
# player's keys go in through xdotool and the race strip is read back
# through AT-SPI, as a screen reader reads it (race_end_to_end_driver.py):
# the strip shows the rival's total after each of the rival's words; the
# game's line is cut for a while mid-race and an onlooker's follower hears
# the player away, then back; both racers reach the standings, and the room
# has both whole games, each word once; REMATCH puts both in the next room.
# Usage: race_end_to_end_test.sh SOURCE_DIR GAME SERVER DICT_TOOL RACE_TOOL FINDER_RECORD
set -euo pipefail
source_dir=$1 game=$2 server=$3 dict_tool=$4 race_tool=$5 finder_record=$6
# shellcheck source=desktop_session.sh
source "$source_dir/tests/release/desktop_session.sh"
logs+=(rival.out rival.err follow.out)

# Every racer and onlooker here comes from 127.0.0.1: one address's bound
# on race requests would be shared by all of them.
start_server 300 --race-rate-limit 0
url="http://127.0.0.1:$port/"

private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
private_session
mkdir -p "$work/config"
# The player's name is known, as after any game played: the link joins at once.
printf '[quarnelsolo]\nName=Ann\nSounds=no\n' >"$work/config/quarnelsolo.ini"

# The rival opens the room on the record's board and starts it once the
# game has joined; three seconds a word (words come before, during and
# after the game's cut line), each claiming no seconds left, so that every
# clock is checked.
record=$("$finder_record" 4242 0) || fail "no record"
"$race_tool" play --create --start-when 2 --name Bo --record "$record" --pace 3 --server "$url" \
  --token-file "$work/bo.token" \
  >"$work/rival.out" 2>"$work/rival.err" &
rival=$!
pids+=("$rival")
wait_for 100 grep -q "^quarnelsolo:race/" "$work/rival.out" || fail "the rival opened no room"
link=$(grep -m1 "^quarnelsolo:race/" "$work/rival.out")
"$race_tool" follow "$link" --server "$url" >"$work/follow.out" 2>&1 &
pids+=($!)

dbus-run-session -- timeout 240 /usr/bin/python3 "$source_dir/tests/release/race_end_to_end_driver.py" \
  "$game" "$dict_tool" "$url" "$work/config" "$link" "$work/rival.out" \
  "$work/follow.out" "$race_tool" "$work/bo.token" || fail "the race run failed"
wait "$rival" || fail "the rival did not finish"
grep -q "^finished$" "$work/rival.out" || fail "the rival saw no finish"
echo "race end to end: ok"
