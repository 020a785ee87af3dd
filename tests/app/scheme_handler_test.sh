#!/usr/bin/env bash
# A board link and a race link opened the way a browser or a chat program
# opens them: through xdg-open, with the game's desktop entry registered as
# the handler of the quarnelsolo: scheme in a desktop database of a private
# XDG_DATA_HOME. The game must start on the linked board, and then join the
# linked race, on a private X display.
# Usage: scheme_handler_test.sh GAME DESKTOP_ENTRY
set -euo pipefail
game=$(realpath "$1") entry=$(realpath "$2")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
  # The game keeps its files as it ends: wait for every process of ours
  # (up to ten seconds) before the folder goes.
  for pid in "${pids[@]}"; do
    for _ in $(seq 100); do
      kill -0 -- "-$pid" 2>/dev/null || kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  rm -rf "$work" || true
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/open.log" ] && { echo "--- xdg-open and the game:" >&2; tail -n 40 "$work/open.log" >&2; }
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private-display.sh"

# Nothing of the machine's own desktop: only our entry and our program.
mkdir -p "$work/data/applications" "$work/config" "$work/bin" "$work/game" "$work/system"
cp "$entry" "$work/data/applications/"
ln -s "$game" "$work/bin/quarnelsolo"
desktop-file-validate "$work/data/applications/$(basename "$entry")" || fail "the desktop entry does not validate"
update-desktop-database "$work/data/applications"
grep -q "^x-scheme-handler/quarnelsolo=$(basename "$entry")" "$work/data/applications/mimeinfo.cache" ||
  fail "the desktop database does not name the entry for the scheme"

private_display_start --size 1280x1024 --window-manager openbox || fail "no private display"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/system" XDG_CONFIG_HOME="$work/config"
export XDG_CONFIG_DIRS="$work/system" PATH="$work/bin:$PATH" QUARNELSOLO_CONFIG_DIR="$work/game"
# The update check at start goes to a closed loopback port, never outside.
export QUARNELSOLO_SERVICE_URL="http://127.0.0.1:9/"
# The plain freedesktop way, whatever desktop the test runs under.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER QT_QPA_PLATFORM WAYLAND_DISPLAY

[ "$(xdg-mime query default x-scheme-handler/quarnelsolo)" = "$(basename "$entry")" ] ||
  fail "xdg-mime does not find the handler"

# xdg-open runs the game and waits for it; both go in a process group of
# their own, which the cleanup ends.
setsid xdg-open "quarnelsolo:board/4242" </dev/null >"$work/open.log" 2>&1 &
pids+=($!)
wait_for 600 grep -q "quarnelsolo: playing board " "$work/open.log" ||
  fail "the game did not start on a board"
grep -qx "quarnelsolo: playing board 4242" "$work/open.log" || fail "the game started on another board"

# The board's game ends; a race link starts the game again, joining that
# room (the service is a closed port: the link's arrival is what is seen).
kill -- "-${pids[0]}" 2>/dev/null || true
for _ in $(seq 100); do kill -0 -- "-${pids[0]}" 2>/dev/null || break; sleep 0.1; done
setsid xdg-open "quarnelsolo://Race/Amber-Otter-482913/" </dev/null >"$work/open.log" 2>&1 &
pids+=($!)
wait_for 600 grep -q "quarnelsolo: joining race " "$work/open.log" || fail "the game did not take the race link"
grep -qx "quarnelsolo: joining race amber-otter-482913" "$work/open.log" || fail "the game joined another race"
