# shellcheck shell=bash disable=SC2154,SC2034 # source_dir and server come from the test, port goes back to it
# Sourced by the end-to-end tests that play the game on a private X display
# against our own server on loopback; `source_dir` and `server` must be set.
# Gives a work folder removed at the end with every child listed in `pids`,
# `fail`, which shows the tails of the logs named in `logs`, the private
# display's helpers (scripts/private-display.sh), and:
#   start_server TENTHS [OPTION...]          our server on 127.0.0.1, its port in `port`
#   private_session                          a home and runtime folder of the test's own,
#                                            no bus or display of the caller's
work=$(mktemp -d)
pids=()
logs=(server.log)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "${logs[@]}"; do
    [ -s "$work/$log" ] && { echo "--- $log" >&2; tail -n 20 "$work/$log" >&2; }
  done
  exit 1
}
source "$source_dir/scripts/private-display.sh"

start_server() {
  local patience=$1
  shift
  "$server" --listen 127.0.0.1:0 --db "$work/scores.sqlite" --access-log off "$@" 2>"$work/server.log" &
  pids+=($!)
  wait_for "$patience" grep -q "listening on" "$work/server.log" || fail "server did not start"
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")
}

private_session() {
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
}
