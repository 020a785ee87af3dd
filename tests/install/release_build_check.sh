#!/usr/bin/env bash
# The distribution build as scripts/build-release.sh makes it, twice in one
# folder, the second time with every object compiled anew (no ccache): the
# two builds' packages are the same to the byte. The packages pass lintian
# with every tag shown, their programs carry Debian's hardening (PIE, full
# RELRO with BIND_NOW, the stack protector, _FORTIFY_SOURCE's checked calls),
# the game has no self-update, and the manual pages and the packed files are
# dated by the release's changelog entry.
# Usage: release_build_check.sh <source dir> <build dir to use>
set -euo pipefail
source_dir="$1" build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

release_build() {
  local log="$work/build-$1.log"
  QS_RELEASE_DIR="$build" QS_RELEASE_JOBS="${QS_TEST_JOBS:-4}" "$source_dir/scripts/build-release.sh" >"$log" 2>&1 ||
    { tail -40 "$log" >&2; fail "build-release.sh failed ($1 build)"; }
  # A compiler warning in the distribution's flags is a fault as in CI's.
  if grep -E '(^|[^-])warning:' "$log" >&2; then fail "the $1 build warned"; fi
  mkdir -p "$work/$1"
  cp "$build"/quarnelsolo_*.deb "$build"/quarnelsolo-server_*.deb "$work/$1/"
}

# The first build takes what ccache has, as a maker's would; the second
# compiles every object itself.
rm -rf "$build"
release_build first
rm -rf "$build"
CCACHE_DISABLE=1 release_build second

for deb in "$work"/first/*.deb; do
  name="$(basename "$deb")"
  if ! cmp -s "$deb" "$work/second/$name"; then
    for run in first second; do
      mkdir -p "$work/unpacked-$run/$name"
      dpkg-deb -R "$work/$run/$name" "$work/unpacked-$run/$name"
    done
    diff -r "$work/unpacked-first/$name" "$work/unpacked-second/$name" >&2 || true
    fail "$name differs between two builds of one release"
  fi
done

game_deb=("$work"/first/quarnelsolo_*.deb)
server_deb=("$work"/first/quarnelsolo-server_*.deb)
lintian --fail-on error,warning,info --display-info --tag-display-limit 0 "${game_deb[0]}" "${server_deb[0]}"

root="$work/root"
dpkg -x "${game_deb[0]}" "$root"
dpkg -x "${server_deb[0]}" "$root"
programs=(usr/games/quarnelsolo usr/games/quarnelsolo-tally usr/games/quarnelsolo-dict usr/games/quarnelsolo-race
  usr/sbin/quarnelsolo-server)
for program in "${programs[@]}"; do
  file="$root/$program"
  [ -x "$file" ] || fail "no $program in the packages"
  readelf -h "$file" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
  readelf -d "$file" | grep -q 'FLAGS_1.*PIE' || fail "$program is not marked PIE"
  readelf -lW "$file" | grep -q GNU_RELRO || fail "$program has no RELRO segment"
  readelf -d "$file" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || fail "$program binds lazily (no BIND_NOW)"
  symbols="$(readelf --dyn-syms -W "$file")"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
  grep -qE '__[a-z]+_chk(@|$| )' <<<"$symbols" || fail "$program calls none of _FORTIFY_SOURCE's checked functions"
done

# The modules the game loads are bound as the programs are.
for name in sound network; do
  module="$root/usr/lib/games/quarnelsolo/quarnelsolo-$name.so"
  [ -f "$module" ] || fail "no $name module in the game package"
  readelf -lW "$module" | grep -q GNU_RELRO || fail "the $name module has no RELRO segment"
  readelf -d "$module" | grep -qE 'BIND_NOW|FLAGS.* NOW' || fail "the $name module binds lazily (no BIND_NOW)"
done

game="$root/usr/games/quarnelsolo"
if grep -q '/var/lib/dpkg' "$game"; then fail "the packaged game still probes the package lists"; fi
if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help | grep -q -- '--updated'; then
  fail "the packaged game still takes the self-update's options"
fi

# The release's day, from the changelog the package carries.
zcat "$root/usr/share/doc/quarnelsolo/changelog.gz" >"$work/changelog"
day="$(date -u -d "@$(dpkg-parsechangelog -l "$work/changelog" -STimestamp)" +%Y-%m-%d)"
for page in "$root"/usr/share/man/man*/*.gz; do
  zcat "$page" | grep '^\.TH' | grep -q "\"$day\"" || fail "$(basename "$page") is not dated $day: $(zcat "$page" | grep '^\.TH')"
done
stamps="$(dpkg-deb --fsys-tarfile "${game_deb[0]}" | tar -tv --full-time | awk '{print $4}' | sort -u)"
[ "$stamps" = "$day" ] || fail "the game package's files are dated $stamps, not $day"
echo "release build check passed: reproducible, hardened, lintian clean"
