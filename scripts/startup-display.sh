# Sourced by bench-startup.sh and profile-startup.sh: builds the game and the
# bare window (benchmarks on), makes the caller's `scratch` folder and
# starts a private Xvfb for it, with DISPLAY exported and both removed at
# exit. Uses the caller's `root` and `build`.
QS_RECONFIGURE=1 QS_CMAKE_ARGS="-DQS_BUILD_BENCHMARKS=ON" \
  "$root/scripts/configure.sh" --target quarnelsolo qs_bare_window >/dev/null

scratch="$(mktemp -d)"
# Xvfb picks a free display itself and writes its number to the pipe; it
# must not reset when a probe disconnects while a program is starting.
exec {pipe}<> <(:)
Xvfb -displayfd "$pipe" -screen 0 1024x700x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
read -r -u "$pipe" number
export DISPLAY=":$number"
