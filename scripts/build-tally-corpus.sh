#!/usr/bin/env bash
# Builds the mixed corpus of the tally codec benchmark: exactly 10 MiB made of
#   4 MiB text       /usr/share/common-licenses/*, then /usr/share/doc/*/copyright
#   3 MiB man pages  /usr/share/man/man1/*.gz, unpacked
#   3 MiB binary     /usr/share/fonts/truetype/dejavu/*.ttf (fonts-dejavu-core)
# each part the files in byte order of their names, cut at its size. The same
# packages give the same bytes; the script prints the corpus's SHA-256 so
# figures can name the corpus they were measured on.
#
#   scripts/build-tally-corpus.sh OUTPUT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTPUT" >&2; exit 2; }
out="$1"
mib=$((1024 * 1024))
export LC_ALL=C

# Reads the listed files (NUL-separated on stdin, sorted) until size bytes.
take() {
  local size="$1" filter="$2"
  sort -z | xargs -0 "$filter" 2>/dev/null | head -c "$size" || true
}

part() {
  local size="$1" got
  got=$(stat -c %s "$2")
  if [ "$got" -ne "$size" ]; then
    echo "build-tally-corpus: only $got of $size bytes for $3" >&2
    exit 1
  fi
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
{ find /usr/share/common-licenses -type f -print0 | sort -z
  find /usr/share/doc -mindepth 2 -maxdepth 2 -name copyright -type f -print0 | sort -z; } \
  | xargs -0 cat 2>/dev/null | head -c $((4 * mib)) > "$tmp/text" || true
find /usr/share/man/man1 -name '*.gz' -type f -print0 | take $((3 * mib)) zcat > "$tmp/man"
find /usr/share/fonts/truetype/dejavu -name '*.ttf' -type f -print0 | take $((3 * mib)) cat > "$tmp/binary"
part $((4 * mib)) "$tmp/text" "text"
part $((3 * mib)) "$tmp/man" "man pages"
part $((3 * mib)) "$tmp/binary" "binary"
cat "$tmp/text" "$tmp/man" "$tmp/binary" > "$out"
sha256sum "$out"
