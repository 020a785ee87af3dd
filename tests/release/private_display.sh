# Sourced by the end-to-end scripts. start_private_display starts a private X
# display (Xvfb, 1280 x 1024) with openbox, fully started, and exports DISPLAY; it uses the
# caller's `work` folder, `pids` list and `fail`.

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

start_private_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  # No session bus unless a script starts its own: without one, D-Bus would
  # start a bus for the display (dbus-launch) inside the game's first show,
  # which under load can keep its window from appearing for a minute.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  # openbox marks itself as the window manager early in its start, but a map
  # request that reaches it before its start is over is lost, and such a
  # window never appears. It runs its --startup command once it is done.
  rm -f "$work/openbox-started"
  openbox --startup "touch $work/openbox-started" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 300 test -e "$work/openbox-started" || fail "openbox did not start"
}
