#!/usr/bin/env bash
# Counts the instructions the game and the bare Qt window (bench/startup)
# spend from launch to their first painted window, under callgrind and one
# private Xvfb, and prints them by phase. Instruction counts, unlike times,
# do not depend on what else the machine is doing.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/profile-startup.sh [--keep DIR] [--help]

Runs, under valgrind's callgrind on a private Xvfb, at nice 19:
  bare    the bare Qt window (bench/startup/qs_bare_window)
  first   the game with an empty runtime folder: it writes its word copy
  later   the game with a good word copy present: it checks and reuses it
  bare-fonts, first-fonts
          the same runs counting only inside Qt's font loading
          (--toggle-collect): a phase's count here is its share of the
          fonts; its count above less this one is the phase without them
Callgrind writes a profile part each time a window's picture reaches the
X server; the first part is the start up to the first painted window. The
part after the last paint ends at SIGTERM (the game's normal end), and what
lies between is the work the event loop does once the window is up.
The game checks for updates at http://127.0.0.1:9/ (nothing listens there),
so all traffic stays on this machine; it runs without a session bus, as the
end-to-end tests do. Prints the instructions of each phase and its share of
the start, then the paths of the kept profiles for callgrind_annotate.

  --keep DIR  keep the profiles in DIR (default: a new folder under /tmp)
  --help      show this text
EOF
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_BUILD_DIR:-$root/build}"
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --help) usage; exit 0 ;;
    --keep) [ $# -ge 2 ] || { echo "profile-startup.sh: --keep needs a folder" >&2; exit 2; }
            keep="$2"; shift 2 ;;
    *) echo "profile-startup.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
for tool in valgrind callgrind_annotate Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "profile-startup.sh: $tool is missing (scripts/install-deps.sh test installs it)" >&2; exit 1; }
done

out="${keep:-$(mktemp -d /tmp/profile-startup.XXXXXX)}"
mkdir -p "$out"
# shellcheck source=startup-display.sh
source "$root/scripts/startup-display.sh"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
export QUARNELSOLO_SERVICE_URL="http://127.0.0.1:9/"

# profile NAME TITLE COMMAND... -> $out/NAME.N (N = 1 for the start), $out/NAME.log
# A NAME ending in -fonts counts only inside Qt's font loading.
profile() {
  local name="$1" title="$2"
  shift 2
  local extra=()
  case "$name" in *-fonts) extra=(--toggle-collect='QFontDatabasePrivate::load(*') ;; esac
  rm -f "$out/$name".*
  nice -n 19 valgrind --tool=callgrind --callgrind-out-file="$out/$name" "${extra[@]}" \
    --dump-after='QBackingStore::flush*' --dump-before='EndSignals::deliver*' \
    "$@" >"$out/$name.log" 2>&1 &
  local runner=$! waited=0
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && [ -s "$out/$name.1" ]; do
    if [ "$waited" -gt 1800 ] || ! kill -0 "$runner" 2>/dev/null; then
      echo "profile-startup.sh: $name: no painted window after 180 s (or it ended); see $out/$name.log" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  # Time for what the event loop does once the window is up: the ready
  # notice, then, after the first picture, the update check's first request
  # and the first sound.
  sleep 6
  kill -TERM "$runner"
  wait "$runner" || true
}

# The instructions of one function and all it calls, from an inclusive
# listing: inclusive FILE PATTERN (an awk regular expression on the name).
inclusive() {
  awk -v want="$2" '$0 ~ want && $0 !~ /'"'"'2/ { gsub(",", "", $1); print $1; exit }' "$1"
}

# Prints the phases of the start (the first profile part) for each program.
# Phases nest (fonts are set up inside whatever first draws text), so the
# rows are not meant to add up; see docs/PERFORMANCE.md for the reading.
phases() {
  local dir="$1" name listing total
  local rows=(
    "from main() on|[^a-z_]main \\["
    "before main: loading and relocating libraries|rtld.c:_dl_start "
    "before main: static constructors|dl-init.c:_dl_init "
    "QApplication and the xcb platform|QApplication::QApplication\\("
    "window icon (appidentity::apply)|appidentity::apply\\("
    "fontconfig set-up (FcInit)|:FcInit "
    "font database (populate, includes FcInit)|populateFontDatabase\\("
    "all font loading (includes the above)|QFontDatabasePrivate::load\\("
    "all windows and controllers (GameWindows)|GameWindows::GameWindows\\(TmainOptions const&, QString const&, std::function<void \\(UpdateSetup&\\)> const&\\) \\["
    "  main window's widgets (Tmain::Tmain)|Tmain::Tmain\\("
    "  settings, sounds, placement, first deal (Tmain::open)|Tmain::open\\("
    "  word copy (open or write, digest check)|openWordCopy\\("
    "  tally list window and tally read|Ttallylist::Ttallylist\\("
    "  update check set-up (controller)|UpdateController::UpdateController\\("
    "  settings file read|settingsfile::read\\("
    "accessibility (updates and interfaces)|QAccessible::updateAccessibility\\("
    "show() (window mapped)|QWidget::show\\(\\)"
    "first paint (paint and flush)|QWidgetRepaintManager::paintAndFlush\\(\\)"
  )
  for name in bare bare-fonts first first-fonts later; do
    [ -s "$dir/$name.1" ] || continue
    listing="$dir/$name.1.inclusive"
    callgrind_annotate --inclusive=yes --threshold=100 "$dir/$name.1" >"$listing" 2>/dev/null
    total=$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }' "$listing")
    printf '\n%s: %s instructions from launch to the first painted window\n' "$name" "$total"
    for row in "${rows[@]}"; do
      local count
      count=$(inclusive "$listing" "${row#*|}")
      [ -n "$count" ] || continue
      printf '  %-58s %13s  %5.1f %%\n' "${row%%|*}" "$count" "$(awk -v c="$count" -v t="$total" 'BEGIN { print 100 * c / t }')"
    done
  done
}

runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
profile bare "Bare Window" "$build/bench/startup/qs_bare_window"
profile bare-fonts "Bare Window" "$build/bench/startup/qs_bare_window"
XDG_RUNTIME_DIR="$runtime" profile first "Quarnel Solo" "$build/src/app/quarnelsolo" --config-dir "$scratch/config"
XDG_RUNTIME_DIR="$runtime" profile first-fonts "Quarnel Solo" "$build/src/app/quarnelsolo" --config-dir "$scratch/config"
# The game removes its word copy at its end; leave a good one behind by
# copying it while a game runs, as a second player's copy would be there.
XDG_RUNTIME_DIR="$runtime" "$build/src/app/quarnelsolo" --config-dir "$scratch/config" >/dev/null 2>&1 &
holder=$!
for _ in $(seq 300); do
  ls "$runtime"/quarnelsolo/words-*.rec >/dev/null 2>&1 && break
  sleep 0.1
done
mkdir -m 700 "$scratch/later"
cp -r "$runtime/quarnelsolo" "$scratch/later/"
kill -TERM "$holder"
wait "$holder" || true
XDG_RUNTIME_DIR="$scratch/later" profile later "Quarnel Solo" "$build/src/app/quarnelsolo" --config-dir "$scratch/config"

phases "$out"
echo "profiles: $out/{bare,bare-fonts,first,first-fonts,later}.N  (callgrind_annotate --inclusive=yes FILE)"
