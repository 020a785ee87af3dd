#!/usr/bin/env bash
# Starts the game under a virtual X server and saves a PNG of its main window.
# Usage: scripts/screenshot.sh [OUTPUT.png] [extra game arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="${1:-$root/docs/screenshot.png}"
shift || true
game="${QS_BUILD_DIR:-$root/build}/src/app/quarnelsolo"
[ -x "$game" ] || "$root/scripts/configure.sh" --target quarnelsolo

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY="$display" "$game" --config-dir "$scratch" "$@" &
game_pid=$!
for _ in $(seq 1 50); do
  if DISPLAY="$display" xwininfo -name "Quarnel Solo" >/dev/null 2>&1; then break; fi
  sleep 0.2
done
sleep "${QS_SCREENSHOT_DELAY:-1.5}"
DISPLAY="$display" import -window "$(DISPLAY="$display" xwininfo -name "Quarnel Solo" | awk '/Window id:/ {print $4}')" "$output"
kill "$game_pid" 2>/dev/null || true
echo "saved $output"
