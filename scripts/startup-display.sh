# Sourced by bench-startup.sh and profile-startup.sh: builds the game and the
# bare window (benchmarks on), makes the caller's `scratch` folder and
# starts a private display for it (scripts/private-display.sh: Xvfb, no
# window manager, no session bus), with DISPLAY exported and both removed at
# exit. Uses the caller's `root` and `build`.
QS_RECONFIGURE=1 QS_CMAKE_ARGS="-DQS_BUILD_BENCHMARKS=ON" \
  "$root/scripts/configure.sh" --target quarnelsolo qs_bare_window >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=private-display.sh
source "$root/scripts/private-display.sh"
private_display_start --size 1024x700 || exit 1
