#!/usr/bin/env bash
# Makes a release of Quarnel Solo: builds the game with the maker's public
# key built in, packs it into a self-extracting installer (makeself), signs
# that with minisign and writes a release folder that the score server serves
# as it is (quarnelsolo-server --release-dir DIR, under /quarnelsolo/):
#   DIR/quarnelsoloversion.txt   the release version, no line break
#   DIR/qnssetup.run             the installer
#   DIR/qnssetup.run.minisig     its signature, whose trusted comment reads
#                                "game=quarnelsolo version=VERSION file=qnssetup.run"
# docs/formats/update.md describes the folder and the installer.
set -euo pipefail

usage() {
  cat <<'TEXT'
Usage: scripts/release.sh --secret-key FILE --public-key FILE --out DIR [options]

  --secret-key FILE   minisign secret key the installer is signed with
  --public-key FILE   the matching minisign public key, built into the game
  --out DIR           release folder to write (made if missing)
  --version TEXT      release version (default: the build's QS_RELEASE_VERSION)
  --service-url URL   score and update server built into the game
  --build-dir DIR     where to build (default: build-signed-release, a folder
                      of its own, so its key and addresses never reach
                      another build)
  --program FILE      pack this already built program instead of building
                      (it must carry the public key already)
  --sound-module FILE the sound module to pack with it (default: the
                      quarnelsolo-sound.so beside the program)
  --network-module FILE
                      the network module to pack with it (default: the
                      quarnelsolo-network.so beside the program)
  --installer NAME    installer file name (default: qnssetup.run)
  -h, --help          this text
TEXT
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
secret="" public="" out="" version="" service="" build="$root/build-signed-release" program="" sound_module="" network_module="" installer="qnssetup.run"
need() { [ $# -ge 2 ] && [ -n "$2" ] || { echo "release.sh: $1 needs a value" >&2; exit 2; }; }
while [ $# -gt 0 ]; do
  case "$1" in
    --secret-key) need "$@"; secret="$2"; shift 2 ;;
    --public-key) need "$@"; public="$2"; shift 2 ;;
    --out) need "$@"; out="$2"; shift 2 ;;
    --version) need "$@"; version="$2"; shift 2 ;;
    --service-url) need "$@"; service="$2"; shift 2 ;;
    --build-dir) need "$@"; build="$2"; shift 2 ;;
    --program) need "$@"; program="$2"; shift 2 ;;
    --sound-module) need "$@"; sound_module="$2"; shift 2 ;;
    --network-module) need "$@"; network_module="$2"; shift 2 ;;
    --installer) need "$@"; installer="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "release.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[ -n "$secret" ] && [ -n "$public" ] && [ -n "$out" ] || { echo "release.sh: --secret-key, --public-key and --out are needed (see --help)" >&2; exit 2; }
for f in "$secret" "$public"; do [ -f "$f" ] || { echo "release.sh: no such key file: $f" >&2; exit 2; }; done
for tool in makeself minisign; do
  command -v "$tool" >/dev/null || { echo "release.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done
key_line=$(grep -v '^untrusted comment:' "$public" | grep -m1 .)

if [ -z "$program" ]; then
  settings=(-DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF -DQS_BUILD_BENCHMARKS=OFF
            "-DQS_UPDATE_PUBLIC_KEY=$key_line" "-DQS_UPDATE_INSTALLER=$installer")
  [ -n "$version" ] && settings+=("-DQS_RELEASE_VERSION=$version")
  [ -n "$service" ] && settings+=("-DQS_SERVICE_BASE=$service")
  generator=()
  command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}" "${settings[@]}"
  cmake --build "$build" --target quarnelsolo qs_sound_module qs_network_module
  program="$build/src/app/quarnelsolo"
fi
[ -x "$program" ] || { echo "release.sh: no program at $program" >&2; exit 2; }
# The game loads its sounds from this module; a release without it is silent.
[ -n "$sound_module" ] || sound_module="$(dirname "$program")/quarnelsolo-sound.so"
[ -f "$sound_module" ] || { echo "release.sh: no sound module at $sound_module (see --sound-module)" >&2; exit 2; }
# And its requests through this one; a release without it is offline.
[ -n "$network_module" ] || network_module="$(dirname "$program")/quarnelsolo-network.so"
[ -f "$network_module" ] || { echo "release.sh: no network module at $network_module (see --network-module)" >&2; exit 2; }
# The version the program itself reports is the one the server announces.
built_version=$("$program" --version | awk '{print $2}')
[ -z "$version" ] || [ "$version" = "$built_version" ] || {
  echo "release.sh: $program reports $built_version, not $version" >&2; exit 2; }

# The game compares versions as dotted numbers; anything else could never
# be installed by its update.
[[ "$built_version" =~ ^[0-9]{1,9}(\.[0-9]{1,9})*$ ]] || {
  echo "release.sh: version '$built_version' is not dotted numbers (as 1.0.4)" >&2; exit 2; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$program" "$stage/quarnelsolo"
cp "$sound_module" "$stage/quarnelsolo-sound.so"
cp "$network_module" "$stage/quarnelsolo-network.so"
cp "$root/scripts/installer/install.sh" "$stage/install.sh"
cp "$root/resources/icons/quarnelsolo-256.png" "$stage/quarnelsolo.png"
printf '%s' "$built_version" > "$stage/VERSION"
chmod 755 "$stage/quarnelsolo" "$stage/install.sh"
chmod 644 "$stage/VERSION" "$stage/quarnelsolo.png" "$stage/quarnelsolo-sound.so" "$stage/quarnelsolo-network.so"

mkdir -p "$out"
# --nox11: the game starts the installer without a terminal; it must not
# look for one. --sha256: the archive checks its payload before running.
makeself --quiet --nox11 --sha256 "$stage" "$out/$installer.tmp" "Quarnel Solo $built_version" ./install.sh
mv -f "$out/$installer.tmp" "$out/$installer"
rm -f "$out/$installer.minisig"
minisign -S -s "$secret" -m "$out/$installer" -x "$out/$installer.minisig" \
  -t "game=quarnelsolo version=$built_version file=$installer"
printf '%s' "$built_version" > "$out/quarnelsoloversion.txt"
echo "Release $built_version written to $out"
