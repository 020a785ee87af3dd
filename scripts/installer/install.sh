#!/bin/sh
# Runs inside the self-extracting Quarnel Solo installer, from the folder it
# was unpacked into. Two modes:
#   /SP- /silent /noicons  (as the game's self-update starts it): asks nothing,
#       shows only its progress, adds no menu entry, and installs the game
#       into the folder the installer file sits in, replacing the program there.
#   no switches: asks for a folder (default ~/.local/share/quarnelsolo),
#       installs there and adds a desktop menu entry.
set -eu

silent=no
icons=yes
for switch in "$@"; do
  case "$switch" in
    /silent|/SILENT|/verysilent|/VERYSILENT) silent=yes ;;
    /noicons|/NOICONS) icons=no ;;
    /SP-|/sp-) ;;
    *) echo "install: unknown switch $switch (known: /SP- /silent /noicons)" >&2; exit 2 ;;
  esac
done

version=$(cat ./VERSION)
data_home=${XDG_DATA_HOME:-$HOME/.local/share}

if [ "$silent" = yes ]; then
  # The archive's own folder, as makeself saw it from where it was started.
  target=$(cd "${USER_PWD:-.}" && cd "${ARCHIVE_DIR:-.}" && pwd)
else
  default="$data_home/quarnelsolo"
  printf 'Install Quarnel Solo %s into which folder? [%s] ' "$version" "$default"
  answer=""
  read -r answer || true
  target=${answer:-$default}
  case "$target" in "~"/*) target="$HOME/${target#\~/}" ;; esac
fi

echo "Installing Quarnel Solo $version into $target"
mkdir -p "$target"
# A private copy first, then one rename: the folder never holds half a program.
cp ./quarnelsolo "$target/.quarnelsolo.new.$$"
chmod 755 "$target/.quarnelsolo.new.$$"
mv -f "$target/.quarnelsolo.new.$$" "$target/quarnelsolo"

if [ "$silent" = no ] && [ "$icons" = yes ]; then
  applications="$data_home/applications"
  mkdir -p "$applications"
  {
    echo "[Desktop Entry]"
    echo "Type=Application"
    echo "Name=Quarnel Solo"
    echo "Comment=A word game of letter tiles"
    echo "Exec=\"$target/quarnelsolo\""
    echo "Path=$target"
    echo "Categories=Game;PuzzleGame;"
    echo "Terminal=false"
  } > "$applications/quarnelsolo.desktop"
  echo "Added the menu entry $applications/quarnelsolo.desktop"
fi
echo "Done."
