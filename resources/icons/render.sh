#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from quarnelsolo.svg. The
# PNGs are committed, so a player's build needs no SVG renderer; run this
# (needs librsvg2-bin) after changing the drawing and commit the result.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" quarnelsolo.svg -o "quarnelsolo-$size.png"
done
