#!/usr/bin/env bash
# render_score.sh SCORE.abc OUT.ogg: plays an ABC score into an Ogg Vorbis file, the same bytes every time.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abc2midi "$1" -o "$work/score.mid" >"$work/log"
if grep -E '^(Error|Warning)' "$work/log" | sed "s|^|$1: |" >&2; then exit 1; fi
fluidsynth -niq -g 0.8 -r 44100 -F "$work/score.wav" /usr/share/sounds/sf2/TimGM6mb.sf2 "$work/score.mid"
mkdir -p "$(dirname "$2")"
oggenc -Q -q 4 --serial 1 -o "$2" "$work/score.wav"
