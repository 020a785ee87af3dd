#!/usr/bin/env bash
# End to end: scripts/release.sh packs the built game into a signed
# installer; the installer, run with the self-update's switches, installs a
# game that starts and reports its version; run plainly, it asks for a
# folder and adds a menu entry.
# Usage: release_install_test.sh SOURCE_DIR GAME_PROGRAM
set -euo pipefail
source_dir=$1 game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

minisign -G -W -p "$work/maker.pub" -s "$work/maker.key" </dev/null >/dev/null
"$source_dir/scripts/release.sh" --program "$game" --secret-key "$work/maker.key" --public-key "$work/maker.pub" \
  --out "$work/release" </dev/null
want=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
version=${want#quarnelsolo }

# The release folder: the version text without a line break, a signed installer.
[ "$(cat "$work/release/quarnelsoloversion.txt"; echo x)" = "${version}x" ] || fail "version text"
minisign -V -q -p "$work/maker.pub" -m "$work/release/qnssetup.run" || fail "signature"
"$source_dir/scripts/release.sh" --help | grep -q -- --secret-key || fail "--help"
if "$source_dir/scripts/release.sh" --out "$work/x" 2>/dev/null; then fail "missing keys accepted"; fi

# Silent: installs beside itself, replacing the program there, no menu entry.
mkdir -p "$work/game" "$work/home"
cp "$work/release/qnssetup.run" "$work/game/"
printf 'old program' > "$work/game/quarnelsolo"
(cd "$work/game" && HOME="$work/home" XDG_DATA_HOME= ./qnssetup.run /SP- /silent /noicons </dev/null >"$work/silent.log" 2>&1) \
  || { cat "$work/silent.log"; fail "silent install"; }
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/game/quarnelsolo" --version)
[ "$got" = "$want" ] || fail "installed game says '$got', not '$want'"
[ ! -e "$work/home/.local/share/applications/quarnelsolo.desktop" ] || fail "silent install added a menu entry"
[ -z "$(find "$work/game" -name '.quarnelsolo.new.*')" ] || fail "left a partial copy"

# Started from elsewhere by path, as the game's detached start does.
mkdir -p "$work/other"
cp "$work/release/qnssetup.run" "$work/other/"
printf 'old program' > "$work/other/quarnelsolo"
(cd / && HOME="$work/home" "$work/other/qnssetup.run" /SP- /silent /noicons </dev/null >/dev/null 2>&1) || fail "start by path"
cmp -s "$work/other/quarnelsolo" "$game" || fail "install by path went elsewhere"

# Interactive: asks for a folder, default ~/.local/share/quarnelsolo, adds a menu entry.
(cd "$work" && printf '\n' | HOME="$work/home" XDG_DATA_HOME= "$work/release/qnssetup.run" >"$work/plain.log" 2>&1) \
  || { cat "$work/plain.log"; fail "interactive install"; }
installed="$work/home/.local/share/quarnelsolo/quarnelsolo"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$installed" --version)" = "$want" ] || fail "interactive install"
grep -q "^Exec=\"$installed\"" "$work/home/.local/share/applications/quarnelsolo.desktop" || fail "menu entry"

# An unknown switch is refused.
if (cd "$work/game" && ./qnssetup.run /bogus </dev/null >/dev/null 2>&1); then fail "unknown switch accepted"; fi
echo "release and installer: all checks passed"
