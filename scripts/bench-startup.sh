#!/usr/bin/env bash
# Start-up time and peak memory of the game beside a bare Qt window of the
# same size with a menu bar, measured alternately under one virtual X server.
# Time: from launch until the window is mapped (polled with xdotool every 5 ms).
# Memory: the peak resident set size reported by GNU time.
# Usage: scripts/bench-startup.sh [RUNS]   (default 11; the medians are printed,
# with the load average before and after, since a shared machine is never idle)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_BUILD_DIR:-$root/build}"
runs="${1:-11}"
# shellcheck source=startup-display.sh
source "$root/scripts/startup-display.sh"

# measure NAME TITLE COMMAND... -> appends "milliseconds kilobytes" to $scratch/NAME
measure() {
  local name="$1" title="$2"
  shift 2
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$scratch/$name.rss" "$@" >/dev/null 2>"$scratch/$name.err" &
  local runner=$!
  local deadline=$((start + 30000000000))
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    if [ "$(date +%s%N)" -gt "$deadline" ] || ! kill -0 "$runner" 2>/dev/null; then
      echo "$name: no window after 30 s (or the program ended):" >&2
      cat "$scratch/$name.err" >&2
      exit 1
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  sleep 0.3
  pkill -TERM -P "$runner" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$scratch/$name.rss")" >>"$scratch/$name"
}

# The game's start-up update check goes to loopback, where nothing listens:
# no traffic leaves the machine, and every run does the same work wherever
# the build's own service address leads (an answering `https://` service
# would add the TLS libraries). Set QUARNELSOLO_SERVICE_URL to measure that.
export QUARNELSOLO_SERVICE_URL="${QUARNELSOLO_SERVICE_URL:-http://127.0.0.1:9/}"

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq 1 "$runs"); do
  measure bare "Bare Window" "$build/bench/startup/qs_bare_window"
  measure game "Quarnel Solo" "$build/src/app/quarnelsolo" --config-dir "$scratch"
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for name in bare game; do
  ms=$(cut -d' ' -f1 "$scratch/$name" | median)
  kb=$(cut -d' ' -f2 "$scratch/$name" | median)
  printf '%-5s start-up %5d ms   peak RSS %7d KiB   (median of %d)\n' "$name" "$ms" "$kb" "$runs"
  eval "${name}_ms=$ms ${name}_kb=$kb"
done
awk -v g="$game_ms" -v b="$bare_ms" -v gk="$game_kb" -v bk="$bare_kb" 'BEGIN {
  printf "ratio  start-up %.2f x (goal <= 1.10)   memory +%.1f MB (goal <= 6)\n", g / b, (gk - bk) / 1024 }'
echo "load average before: $load_before   after: $(cut -d' ' -f1-3 /proc/loadavg)"
