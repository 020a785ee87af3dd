# Sourced by the end-to-end scripts: starts a private X display (Xvfb,
# 1280 x 1024) with openbox and exports DISPLAY. Uses the caller's `work`
# folder, `pids` list, `wait_for` and `fail`.
start_private_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "openbox did not start"
}
