#!/usr/bin/env bash
# Starts the game under a virtual X server and saves a PNG of its main window.
# With QS_SCREENSHOT_PLAY=1 it first starts a game and takes a few tiles.
# With QS_SCREENSHOT_WM=openbox (or another window manager) the game runs
# under that window manager and the picture shows the whole screen, frame
# and all.
# Usage: scripts/screenshot.sh [OUTPUT.png] [extra game arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="${1:-$root/docs/screenshot.png}"
shift || true
game="${QS_BUILD_DIR:-$root/build}/src/app/quarnelsolo"
[ -x "$game" ] || "$root/scripts/configure.sh" --target quarnelsolo

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=private-display.sh
source "$root/scripts/private-display.sh"
private_display_start --size 1024x700 ${QS_SCREENSHOT_WM:+--window-manager "$QS_SCREENSHOT_WM"} || exit 1
"$game" --config-dir "$scratch" "$@" &
game_pid=$!
for _ in $(seq 1 50); do
  if xwininfo -name "Quarnel Solo" >/dev/null 2>&1; then break; fi
  sleep 0.2
done
sleep "${QS_SCREENSHOT_DELAY:-1.5}"
window="$(xwininfo -name "Quarnel Solo" | awk '/Window id:/ {print $4}')"
if [ "${QS_SCREENSHOT_PLAY:-0}" = 1 ]; then
  # Client coordinates of the board's top-left corner and of START GAME,
  # below a menu bar of about 23 pixels.
  click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.3; }
  click 620 420
  for column in 3 4 5 6 7; do click $((14 + (column - 1) * 40 + 20)) $((133 + 3 * 40 + 20)); done
  sleep 2.5
fi
if [ -n "${QS_SCREENSHOT_WM:-}" ]; then
  import -window root "$output"
else
  import -window "$window" "$output"
fi
kill "$game_pid" 2>/dev/null || true
# Its normal end writes the tally into the scratch folder: let it finish
# before the folder goes.
wait "$game_pid" 2>/dev/null || true
echo "saved $output"
