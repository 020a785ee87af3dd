#!/usr/bin/env bash
# Static analysis: clang-tidy over the project's own C++ files (src/, tools/, tests/, bench/) as the build's
# compile_commands.json compiles them, with the checks that .clang-tidy (and tests/ and bench/ .clang-tidy)
# choose. Fails listing every finding once. Each file's result is kept under a key made of its preprocessed
# text (comments too, so a new NOLINT counts), its flags and the checks, so a rerun only analyses what changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() {
  cat <<EOF
usage: $0 [--jobs N] [PATH...]
Runs clang-tidy over the project's C++ files in parallel and lists what it finds; PATHs (files or
folders) narrow the run to the files under them. Needs a configured build (scripts/configure.sh).
  --jobs N   files analysed at once (default: $(nproc))
Environment: QS_BUILD_DIR (the build folder, default build/), CLANG_TIDY (default clang-tidy-14),
QS_STATIC_CACHE (where results are kept, default ~/.cache/quarnelsolo/clang-tidy; empty keeps none).
EOF
}

jobs="$(nproc)"
paths=()
while [ $# -gt 0 ]; do
  case "$1" in
    --help) usage; exit 0 ;;
    --jobs)
      jobs="${2:-}"
      [[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "check-static.sh: --jobs needs a number" >&2; exit 2; }
      shift 2 ;;
    -*) echo "check-static.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) paths+=("$(realpath -m "$1")"); shift ;;
  esac
done

build="$(realpath -m "${QS_BUILD_DIR:-$root/build}")"
tidy="${CLANG_TIDY:-clang-tidy-14}"
# The key's preprocessed text comes from the clang that clang-tidy is built on, so it sees what the checks see.
preprocessor="${CLANG_PREPROCESSOR:-clang++-14}"
cache="${QS_STATIC_CACHE-${XDG_CACHE_HOME:-$HOME/.cache}/quarnelsolo/clang-tidy}"
for tool in "$tidy" "$preprocessor" python3; do
  command -v "$tool" >/dev/null || { echo "check-static.sh: $tool is not installed (scripts/install-deps.sh)" >&2; exit 2; }
done
[ -f "$build/compile_commands.json" ] ||
  { echo "check-static.sh: no $build/compile_commands.json: run scripts/configure.sh first" >&2; exit 2; }

run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/units" "$run/out"
[ -n "$cache" ] && mkdir -p "$cache" && find "$cache" -type f -mtime +30 -delete

# One file per translation unit: its folder, its source and the command that preprocesses it, NUL-separated.
python3 - "$root" "$build" "$run/units" "${paths[@]}" <<'PY'
import json, os, shlex, sys
root, build, units, wanted = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
own = tuple(os.path.join(root, folder) + "/" for folder in ("src", "tools", "tests", "bench"))
seen = set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if (source in seen or not source.startswith(own) or source.startswith(build + "/")
            or not source.endswith((".cpp", ".cc"))):
        continue
    if wanted and not any(source == w or source.startswith(w + "/") for w in wanted):
        continue
    seen.add(source)
    args = entry.get("arguments") or shlex.split(entry["command"])
    flags, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and os.path.normpath(os.path.join(entry["directory"], arg)) != source:
            flags.append(arg)
    with open(os.path.join(units, str(len(seen))), "w") as out:
        out.write("\0".join([entry["directory"], source] + flags) + "\0")
PY
count="$(find "$run/units" -type f | wc -l)"
[ "$count" -gt 0 ] || { echo "check-static.sh: no project file in $build/compile_commands.json matches" >&2; exit 2; }

# Diagnostics from the checkout's own folders only: Qt, Google Test and generated files are others' code.
root_pattern="$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
header_filter="^$root_pattern/(src|tools|tests|bench)/"
# What every result depends on besides its file: the tool, the checks and this script's own options to it.
settings="$({ "$tidy" --version; find "$root/.clang-tidy" "$root"/{src,tools,tests,bench} -name .clang-tidy | sort | xargs cat;
  cat "${BASH_SOURCE[0]}"; echo "$header_filter" |
  sed -E "s|$root_pattern|ROOT|"; } | sha256sum | cut -c1-64)"

# Analyses one unit (or takes its kept result); writes its output, paths made relative to the checkout.
analyse() {
  local unit="$1" key="" status=0
  local -a argv
  mapfile -d '' -t argv <"$run/units/$unit"
  local folder="${argv[0]}" source="${argv[1]}"
  if [ -n "$cache" ]; then
    key="$({ echo "$settings"; printf '%s\n' "${argv[@]:2}";
      (cd "$folder" && "$preprocessor" "${argv[@]:2}" -Wno-unknown-warning-option -E -C "$source" 2>&1); } |
      sed -E "s|$root_pattern|ROOT|g" | sha256sum | cut -c1-64)"
    if [ -f "$cache/$key" ]; then
      touch "$cache/$key"
      cp "$cache/$key" "$run/out/$unit"
      echo hit >"$run/out/$unit.hit"
      return 0
    fi
  fi
  # The commands are gcc's: clang does not know some of its warning options, and a -Werror there would
  # make every clang warning an error, so each finding is reported as the warning it is.
  "$tidy" -p "$build" --quiet --header-filter="$header_filter" --extra-arg=-Wno-unknown-warning-option \
    --extra-arg=-Wno-error "$source" >"$run/out/$unit.raw" 2>&1 || status=$?
  sed -E "s|$root_pattern/||g" "$run/out/$unit.raw" >"$run/out/$unit"
  if [ "$status" -ne 0 ] && ! grep -q ': error: ' "$run/out/$unit"; then
    echo "${source#"$root"/}:1:1: error: clang-tidy stopped with status $status [check-static]" >>"$run/out/$unit"
  elif [ "$status" -eq 0 ] && [ -n "$key" ]; then
    cp "$run/out/$unit" "$cache/$key.$$" && mv "$cache/$key.$$" "$cache/$key"
  fi
}
export -f analyse
export run cache build tidy preprocessor root root_pattern header_filter settings

started="$(date +%s)"
find "$run/units" -type f -printf '%f\n' | xargs -P "$jobs" -n 1 bash -c 'analyse "$1"' _
seconds="$(($(date +%s) - started))"
kept="$(find "$run/out" -name '*.hit' | wc -l)"

log="$build/check-static.log"
for unit in $(seq "$count"); do cat "$run/out/$unit"; done >"$log"
# A finding in a header shows once for every file that includes it: list each once. Only findings placed in
# the checkout (their paths are relative by now) count: the analyzer ends a path in Qt's headers when
# QTimer::singleShot or QMetaObject::invokeMethod hands a new slot object to QtCore, which it cannot see
# take ownership, and calls that a leak; a leak of the project's own making is placed in the project's file.
mapfile -t findings < <(grep -E '^[^ /][^ ]*:[0-9]+:[0-9]+: (warning|error): .*\[[^]]+\]$' "$log" | sort -u)
summary="$count files ($kept unchanged since they were last analysed) in ${seconds}s"
if [ ${#findings[@]} -eq 0 ]; then
  echo "check-static.sh: no findings; $summary."
  exit 0
fi
{
  echo "check-static.sh: ${#findings[@]} findings; $summary:"
  printf '  %s\n' "${findings[@]}"
  echo "By check:"
  printf '%s\n' "${findings[@]}" | sed -E 's/.*\[([^]]+)\]$/\1/' | sort | uniq -c | sort -rn
  echo "The notes that explain each are in $log. Fix the code, or where a finding is intended, end"
  echo "its line with // NOLINT(check-name): why; .clang-tidy lists the checks left out and why."
} >&2
exit 1
