#!/usr/bin/env bash
# End to end: scripts/release.sh packs the built game into a signed
# installer; the installer, run with the self-update's switches, installs a
# game that starts and reports its version; run plainly, it asks for a
# folder and adds a menu entry that the desktop's validator accepts.
# Usage: release_install_test.sh SOURCE_DIR GAME_PROGRAM
set -euo pipefail
# No display: the silent install would start the new version on one.
unset DISPLAY WAYLAND_DISPLAY
source_dir=$1 game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

keys="$source_dir/tests/data/minisign"
"$source_dir/scripts/release.sh" --program "$game" --secret-key "$keys/maker.key" --public-key "$keys/maker.pub" \
  --out "$work/release" </dev/null
want=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
version=${want#quarnelsolo }

# The release folder: the version text without a line break, a signed installer.
[ "$(cat "$work/release/quarnelsoloversion.txt"; echo x)" = "${version}x" ] || fail "version text"
# Prehashed (-H), the only form the game takes.
minisign -V -H -q -p "$keys/maker.pub" -m "$work/release/qnssetup.run" || fail "signature"
# The signed trusted comment names the game, the version and the file.
sed -n 3p "$work/release/qnssetup.run.minisig" | grep -qx "trusted comment: game=quarnelsolo version=$version file=qnssetup.run" \
  || fail "trusted comment: $(sed -n 3p "$work/release/qnssetup.run.minisig")"
# Its own build folder, never the one of build-release.sh.
"$source_dir/scripts/release.sh" --help | grep -q "default: build-signed-release" || fail "build folder"
if "$source_dir/scripts/release.sh" --program "$game" --version 1.0.4-rc1 --secret-key "$keys/maker.key" \
  --public-key "$keys/maker.pub" --out "$work/bad" </dev/null 2>/dev/null; then fail "a version that is no dotted numbers"; fi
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
(cd "$work" && umask 077 && printf '\n' | HOME="$work/home" XDG_DATA_HOME= "$work/release/qnssetup.run" >"$work/plain.log" 2>&1) \
  || { cat "$work/plain.log"; fail "interactive install"; }
installed="$work/home/.local/share/quarnelsolo/quarnelsolo"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$installed" --version)" = "$want" ] || fail "interactive install"
entry="$work/home/.local/share/applications/quarnelsolo.desktop"
grep -q "^Exec=\"$installed\"" "$entry" || fail "menu entry"
desktop-file-validate "$entry" || fail "the menu entry does not validate"
grep -qx "MimeType=x-scheme-handler/quarnelsolo;" "$entry" || fail "the menu entry does not take board links"
grep -qx "Icon=quarnelsolo" "$entry" || fail "no icon in the menu entry"
icon="$work/home/.local/share/icons/hicolor/256x256/apps/quarnelsolo.png"
[ -s "$icon" ] || fail "no icon installed"
# Readable by all, changed by the owner alone.
for file in "$entry" "$icon"; do [ "$(stat -c %a "$file")" = 644 ] || fail "$file is $(stat -c %a "$file")"; done
[ "$(stat -c %a "$installed")" = 755 ] || fail "the program is $(stat -c %a "$installed")"
for folder in "$work/home/.local/share/applications" "$work/home/.local/share/quarnelsolo" \
  "$work/home/.local/share/icons/hicolor/256x256/apps"; do
  [ "$(stat -c %a "$folder")" = 755 ] || fail "$folder is $(stat -c %a "$folder")"
done

# An unknown switch is refused.
if (cd "$work/game" && ./qnssetup.run /bogus </dev/null >/dev/null 2>&1); then fail "unknown switch accepted"; fi
echo "release and installer: all checks passed"
