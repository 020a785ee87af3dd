#!/usr/bin/env bash
# A private X display for whatever shows a window off the desktop: the
# screenshot, the start-up benchmarks, the end-to-end tests and the C++ tests'
# VirtualDisplay. Xvfb picks a free display number itself, so any number of
# them run side by side; a window manager, when asked for, has finished its
# start before anything maps a window; and there is no session bus.
#
# Sourced:
#   source scripts/private-display.sh
#   private_display_start [--size WxH] [--window-manager NAME] || exit 1
# exports DISPLAY and DBUS_SESSION_BUS_ADDRESS (a bus that is not there) and
# returns 0; on failure it says why on standard error, leaves nothing
# running and returns 1. The display stops when the shell exits, after the
# caller's own EXIT trap if that was set first, or at private_display_stop.
# private_display_pids holds the server's and the window manager's process
# ids; wait_for TENTHS COMMAND... is there for the caller too.
#
# Run:
#   scripts/private-display.sh [--size WxH] [--window-manager NAME]
# prints the display's name (":7") once it is ready and stays until it gets
# SIGTERM, SIGINT or SIGHUP; then it stops the display and exits 0. Exit 1
# when the display cannot be had.
#
# --size WxH             the screen (default 1280x1024, depth 24)
# --window-manager NAME  openbox, or another window manager that sets
#                        _NET_SUPPORTING_WM_CHECK once it manages the screen

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

private_display_pids=()
private_display_folder=""
private_display_manager=""

private_display_stop() {
  local i pid
  # The last started first: the window manager must not see the server go
  # under it.
  for ((i = ${#private_display_pids[@]} - 1; i >= 0; i--)); do
    pid=${private_display_pids[i]}
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
  done
  private_display_pids=()
  [ -z "$private_display_folder" ] || rm -rf "$private_display_folder"
  private_display_folder=""
  return 0
}

# Says why the display cannot be had, stops what was started, returns 1.
private_display_fail() {
  echo "private-display: $*" >&2
  private_display_stop
  return 1
}

private_display_answers() {
  xprop -display "$DISPLAY" -root >/dev/null 2>&1
}

# openbox marks itself as the window manager early in its start, but a map
# request that reaches it before its start is over is lost, and such a window
# never appears; it runs its --startup command once it is done. Other window
# managers count as started once they name their check window.
private_display_manager_started() {
  if [ "$private_display_manager" = openbox ]; then
    [ -e "$private_display_folder/manager-started" ]
  else
    xprop -display "$DISPLAY" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  fi
}

private_display_start() {
  local size=1280x1024 manager=""
  while [ $# -gt 0 ]; do
    case "$1" in
      --size) size=${2:-}; shift 2 || return 2 ;;
      --window-manager) manager=${2:-}; shift 2 || return 2 ;;
      *) echo "private-display: unknown argument '$1'" >&2; return 2 ;;
    esac
  done
  [[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "private-display: --size takes WxH, not '$size'" >&2; return 2; }
  local tool
  for tool in Xvfb xprop ${manager:+"$manager"}; do
    command -v "$tool" >/dev/null || {
      echo "private-display: no $tool here (scripts/install-deps.sh test installs Xvfb, xprop and openbox)" >&2
      return 1
    }
  done

  # The display goes when the shell does, after the caller's own clean-up.
  local previous
  previous=$(trap -p EXIT)
  eval "set -- $previous"
  # shellcheck disable=SC2064 # the caller's command as it stands now
  trap "${3:+$3$'\n'}private_display_stop" EXIT

  private_display_folder=$(mktemp -d "${TMPDIR:-/tmp}/private-display.XXXXXX") || return 1
  local folder=$private_display_folder
  # Xvfb writes the number it found free to the descriptor given with
  # -displayfd once it takes connections. It must not reset when its last
  # client leaves: a client connecting during the reset (the window manager,
  # right after the probe below) fails to open the display.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/number" >"$folder/xvfb.log" 2>&1 &
  private_display_pids+=($!)
  wait_for 300 test -s "$folder/number" ||
    private_display_fail "Xvfb reported no display within thirty seconds: $(tail -n 5 "$folder/xvfb.log")" || return 1
  DISPLAY=":$(head -n 1 "$folder/number")"
  export DISPLAY
  wait_for 300 private_display_answers ||
    private_display_fail "Xvfb on $DISPLAY took no connection within thirty seconds" || return 1
  # No session bus: with none named, D-Bus would start one for the display
  # (dbus-launch) inside a program's first show, which under load can keep
  # its window from appearing for a minute. A caller that wants a bus starts
  # its own (dbus-run-session).
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/no-session-bus"

  [ -n "$manager" ] || return 0
  private_display_manager=$manager
  if [ "$manager" = openbox ]; then
    openbox --startup "touch $folder/manager-started" >"$folder/manager.log" 2>&1 &
  else
    "$manager" >"$folder/manager.log" 2>&1 &
  fi
  local pid=$! tenths=0
  private_display_pids+=("$pid")
  until private_display_manager_started; do
    kill -0 "$pid" 2>/dev/null ||
      private_display_fail "$manager ended before it took over $DISPLAY: $(tail -n 5 "$folder/manager.log")" ||
      return 1
    [ "$tenths" -lt 300 ] ||
      private_display_fail "$manager did not finish its start on $DISPLAY within thirty seconds:" \
        "$(tail -n 5 "$folder/manager.log")" || return 1
    sleep 0.1
    tenths=$((tenths + 1))
  done
  return 0
}

# Run rather than sourced: one display for as long as the caller wants it.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  # A second signal must not cut the clean-up short.
  trap 'trap "" TERM INT HUP; exit 0' TERM INT HUP
  private_display_start "$@" || exit 1
  echo "$DISPLAY"
  # A wait is cut short by a signal, a foreground sleep would not be.
  sleep infinity &
  private_display_pids+=($!)
  wait $!
fi
