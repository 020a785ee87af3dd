#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop reads
# there: the desktop entry and the AppStream data validate, the icon is in
# every size under the id they name, the licences, manual pages and programs
# are in place.
# Usage: installed_files_check.sh <build dir> <application id>
set -euo pipefail
build="$1" id="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
share="$root/usr/share"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"

grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop entry names another icon"
# The entry's action for the day's board starts the game on it.
sed -n '/^\[Desktop Action today\]$/,/^\[/p' "$share/applications/$id.desktop" | grep -qx 'Exec=quarnelsolo --today' ||
  fail "desktop entry has no action for today's board"
grep -qx 'Actions=today;' "$share/applications/$id.desktop" || fail "desktop entry does not list its action"
metainfo="$share/metainfo/$id.metainfo.xml"
for url in homepage bugtracker help; do
  grep -q "<url type=\"$url\">https://" "$metainfo" || fail "AppStream data has no $url address"
done
# What the game shares online, rated: a typed name on a public list.
grep -q '<content_attribute id="social-info">intense</content_attribute>' "$metainfo" ||
  fail "AppStream content rating does not say the player's name goes public"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "AppStream data launches another desktop entry"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}px icon is ${w}x${h}"
done
for f in LICENSE LICENSE-word-list.txt; do
  [ -f "$share/doc/quarnelsolo/$f" ] || fail "no $f"
done
for p in games/quarnelsolo games/quarnelsolo-tally games/quarnelsolo-dict games/quarnelsolo-race sbin/quarnelsolo-server; do
  [ -x "$root/usr/$p" ] || fail "no $p"
done
# The sound and network modules are libraries the game loads, not programs.
for name in sound network; do
  module="$root/usr/lib/games/quarnelsolo/quarnelsolo-$name.so"
  [ -f "$module" ] || fail "no $name module"
  [ ! -x "$module" ] || fail "the $name module is executable"
done
for page in man6/quarnelsolo.6 man1/quarnelsolo-tally.1 man1/quarnelsolo-dict.1 man1/quarnelsolo-race.1 man8/quarnelsolo-server.8; do
  gz="$share/man/$page.gz"
  [ -f "$gz" ] || fail "no manual page $page"
  zcat "$gz" | grep -q '^\.TH' || fail "manual page $page is not roff"
done
[ -f "$share/doc/quarnelsolo-server/haproxy.cfg" ] || fail "no haproxy example for the server"
unit="$root/usr/lib/systemd/system/quarnelsolo-server.service"
[ -f "$unit" ] || fail "no server unit"
grep -qx "ExecStart=$root/usr/sbin/quarnelsolo-server" "$unit" || fail "server unit starts another program"
# Outside the prefix /usr the logrotate rule stays under the prefix: no
# install but a package's writes to /etc.
[ -f "$root/usr/etc/logrotate.d/quarnelsolo-server" ] || fail "no logrotate rule for the server's access log"
echo "installed files check passed"
