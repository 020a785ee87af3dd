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
trap 'rm -rf "$scratch"; [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
# Xvfb picks a free display itself and writes its number to the pipe.
exec {pipe}<> <(:)
# -noreset: the probes below must not make the server reset under the game.
Xvfb -displayfd "$pipe" -screen 0 1024x700x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -u "$pipe" number
display=":$number"
if [ -n "${QS_SCREENSHOT_WM:-}" ]; then
  if [ "$QS_SCREENSHOT_WM" = openbox ]; then
    # openbox marks itself as the window manager early in its start, but a
    # map request that reaches it before its start is over is lost; it runs
    # its --startup command once it is done.
    DISPLAY="$display" openbox --startup "touch $scratch/wm-started" >/dev/null 2>&1 &
    wm_ready() { [ -e "$scratch/wm-started" ]; }
  else
    DISPLAY="$display" "$QS_SCREENSHOT_WM" >/dev/null 2>&1 &
    wm_ready() { DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  fi
  wm=$!
  for _ in $(seq 1 50); do
    wm_ready && break
    sleep 0.2
  done
fi
DISPLAY="$display" "$game" --config-dir "$scratch" "$@" &
game_pid=$!
for _ in $(seq 1 50); do
  if DISPLAY="$display" xwininfo -name "Quarnel Solo" >/dev/null 2>&1; then break; fi
  sleep 0.2
done
sleep "${QS_SCREENSHOT_DELAY:-1.5}"
window="$(DISPLAY="$display" xwininfo -name "Quarnel Solo" | awk '/Window id:/ {print $4}')"
if [ "${QS_SCREENSHOT_PLAY:-0}" = 1 ]; then
  # Client coordinates of the board's top-left corner and of START GAME,
  # below a menu bar of about 23 pixels.
  click() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.3; }
  click 620 420
  for column in 3 4 5 6 7; do click $((14 + (column - 1) * 40 + 20)) $((133 + 3 * 40 + 20)); done
  sleep 2.5
fi
if [ -n "${QS_SCREENSHOT_WM:-}" ]; then
  DISPLAY="$display" import -window root "$output"
else
  DISPLAY="$display" import -window "$window" "$output"
fi
kill "$game_pid" 2>/dev/null || true
# Its normal end writes the tally into the scratch folder: let it finish
# before the folder goes.
wait "$game_pid" 2>/dev/null || true
echo "saved $output"
