#!/bin/sh
# Runs inside the self-extracting Quarnel Solo installer, from the folder it
# was unpacked into. Two modes:
#   /SP- /silent /noicons  (as the game's self-update starts it): asks nothing,
#       shows only its progress window, adds no menu entry, installs the game
#       into the folder the installer file sits in, replacing the program
#       there, and starts the new version, which removes the installer and
#       the old program's backup.
#   no switches: asks for a folder (default ~/.local/share/quarnelsolo),
#       installs there and adds a desktop menu entry with its icon.
# Exit status: 0 installed, 2 an unknown switch, any other: not installed.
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
# What the installer makes is readable by all and changed by its owner alone.
umask 022
display=no
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then display=yes; fi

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

progress=""
if [ "$silent" = yes ] && [ "$display" = yes ]; then
  ./quarnelsolo --install-progress "$version" </dev/null >./progress.out 2>/dev/null &
  progress=$!
  # Up to ten seconds for the window to show; the install goes on without it.
  for _ in $(seq 100); do
    grep -q shown ./progress.out 2>/dev/null && break
    kill -0 "$progress" 2>/dev/null || break
    sleep 0.1
  done
fi
end_progress() {
  if [ -n "$progress" ]; then
    # Long enough to be seen: the copy itself takes no time.
    sleep 1
    kill "$progress" 2>/dev/null || true
    wait "$progress" 2>/dev/null || true
    progress=""
  fi
}
trap end_progress EXIT

echo "Installing Quarnel Solo $version into $target"
mkdir -p "$target"
# A private copy first, then one rename: the folder never holds half a program.
# The modules go first: the program they belong to loads them at its first
# sound and its first request, and the running older game has loaded its
# network module already (it fetched this installer).
for module in quarnelsolo-sound.so quarnelsolo-network.so; do
  cp "./$module" "$target/.$module.new.$$"
  chmod 644 "$target/.$module.new.$$"
  mv -f "$target/.$module.new.$$" "$target/$module"
done
cp ./quarnelsolo "$target/.quarnelsolo.new.$$"
chmod 755 "$target/.quarnelsolo.new.$$"
mv -f "$target/.quarnelsolo.new.$$" "$target/quarnelsolo"

if [ "$silent" = no ] && [ "$icons" = yes ]; then
  applications="$data_home/applications"
  icon_folder="$data_home/icons/hicolor/256x256/apps"
  mkdir -p "$applications" "$icon_folder"
  chmod 755 "$applications" "$icon_folder"
  cp ./quarnelsolo.png "$icon_folder/quarnelsolo.png"
  chmod 644 "$icon_folder/quarnelsolo.png"
  entry="$applications/quarnelsolo.desktop"
  {
    echo "[Desktop Entry]"
    echo "Type=Application"
    echo "Name=Quarnel Solo"
    echo "GenericName=Word Game"
    echo "Comment=Make words from a board of letter tiles against the clock"
    echo "Exec=\"$target/quarnelsolo\" -- %u"
    echo "Path=$target"
    echo "Icon=quarnelsolo"
    echo "Terminal=false"
    echo "Categories=Game;LogicGame;"
    echo "MimeType=x-scheme-handler/quarnelsolo;"
  } > "$entry.new"
  chmod 644 "$entry.new"
  mv -f "$entry.new" "$entry"
  # Board links (quarnelsolo:board/N) open the game once the desktop's
  # handler cache knows the entry.
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$applications" >/dev/null 2>&1 || true
  fi
  echo "Added the menu entry $entry"
fi
end_progress

if [ "$silent" = yes ] && [ "$display" = yes ]; then
  # The new version, on its own: it outlives this installer.
  (cd "$target" && setsid ./quarnelsolo --updated </dev/null >/dev/null 2>&1 &)
fi
echo "Done."
