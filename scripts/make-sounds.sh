#!/usr/bin/env bash
# Makes the game's eight sounds with sox and writes them to resources/sounds.
# The sounds are committed; run this only to change them. The output is
# repeatable (fixed dither seed), so an unchanged script gives unchanged files.
#
# Every sound is first synthesised as floating point, then levelled, cut to
# its exact length with short fades (no clicks at either end) and written in
# its final wave format: channels, sample rate and bits per sample below.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../resources/sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v sox >/dev/null || { echo "sox is missing: run scripts/install-deps.sh" >&2; exit 1; }

# make NAME RATE CHANNELS BITS SECONDS SYNTH-ARGS...
make() {
  local name=$1 rate=$2 channels=$3 bits=$4 seconds=$5
  shift 5
  local raw="$work/$name.wav"
  sox -R -n -r "$rate" -c "$channels" -b 32 -e floating-point "$raw" "$@"
  local encoding=signed-integer
  [ "$bits" -eq 8 ] && encoding=unsigned-integer
  # pad, then trim: every file gets exactly its length even when the synthesis
  # fell short (trim ends the flow early, so pad has nothing to warn about).
  sox -V1 -R "$raw" -b "$bits" -e "$encoding" "$out/$name.wav" \
    gain -n -4 pad 0 1 trim 0 "$seconds" fade q 0.004 "$seconds" 0.03
}

# A soft downward glide: the word line empties.
make clear 44100 1 16 0.22 \
  synth 0.22 sine 1175:587 sine mix 1760:880 fade q 0.005 0.22 0.16 reverb 20

# A rising three-note greeting at start-up.
make entered 11025 1 8 0.79 \
  synth 0.17 pluck C5 : synth 0.17 pluck E5 : synth 0.45 pluck G5 pluck mix C6 fade q 0 0.45 0.3

# Three falling notes settling on a chord: the game is over.
make gameover 22050 1 8 1.06 \
  synth 0.2 pluck G4 : synth 0.2 pluck E4 : synth 0.2 pluck D4 \
  : synth 0.46 pluck C4 pluck mix E4 pluck mix G4 fade q 0 0.46 0.3 reverb 25

# A bright major arpeggio: the word counts.
make goodword 22050 1 8 0.72 \
  synth 0.12 pluck E5 : synth 0.12 pluck G#5 : synth 0.12 pluck B5 \
  : synth 0.36 pluck E6 pluck mix B5 fade q 0 0.36 0.25

# Two low, muted notes falling: the move is refused. Slightly detuned
# channels keep it soft rather than harsh.
make invalid 11025 2 16 0.80 \
  synth 0.3 triangle 311 triangle 313 fade q 0.01 0.3 0.12 \
  : synth 0.5 triangle 233 triangle 234.5 fade q 0.01 0.5 0.35 lowpass 1200

# A short wooden knock: a tile lands in the word line.
make puttile 11025 1 8 0.14 \
  synth 0.14 pluck A4 sine mix 440:330 fade l 0 0.14 0.12 lowpass 2500

# A light clock tick.
make tick 44100 1 16 0.10 \
  synth 0.10 sine 1900 sine mix 3800 fade l 0.001 0.10 0.095 highpass 400

# A quick upward run: a new game begins.
make turn 11025 2 16 0.57 \
  synth 0.09 pluck C4 pluck C4 : synth 0.09 pluck G4 pluck G4 \
  : synth 0.39 pluck C5 pluck E5 fade q 0 0.39 0.3 reverb 30

for f in "$out"/*.wav; do
  printf '%-14s %s\n' "$(basename "$f")" "$(soxi "$f" | awk -F': ' '/Channels|Sample Rate|Precision|Duration/ {printf "%s; ", $2}')"
done
