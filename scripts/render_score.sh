#!/usr/bin/env bash
# render_score.sh SCORE.abc OUT.ogg: plays an ABC score into an Ogg Vorbis file, the same bytes every time.
#
# A score with the line "%%loop" is music: the file is exactly as long as its beats, at its one tempo, and what rings
# on past the end is laid over the start, so it repeats without a seam. All music is equally loud on average.
# Any other score is an effect: the silence after it is cut off, and all effects peak equally high.
set -euo pipefail
export LC_ALL=C
readonly rate=44100 music_rms_db=-23 music_peak_db=-2 effect_peak_db=-9

score=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without dither, which is random.
process() { sox -V1 -D "$@"; }

# The MIDI file ends a few ticks after the score does, hence the rounding to eighth notes.
score_samples() {
    mftext "$work/score.mid" | awk -v rate=$rate '
        /division=/ { sub(/.*division=/, ""); ticks_per_beat = $1 }
        /Tempo/ { sub(/.*=/, ""); seconds_per_beat = $1 / 1e6 }
        /End of track|end of track/ { sub(/Time=/, ""); if ($1 + 0 > end) end = $1 + 0 }
        END { printf "%d", int(2 * end / ticks_per_beat + 0.5) / 2 * seconds_per_beat * rate + 0.5 }'
}

music_gain() {
    process "$1" -n stats 2>&1 | awk -v rms=$music_rms_db -v peak=$music_peak_db '
        /^Pk lev dB/ { room = peak - $4 }
        /^RMS lev dB/ { gain = rms - $4 }
        END { print gain < room ? gain : room }'
}

abc2midi "$score" -o "$work/score.mid" >"$work/log"
if grep -E '^(Error|Warning)' "$work/log" | sed "s|^|$score: |" >&2; then exit 1; fi
fluidsynth -niq -g 0.3 -r $rate -O s32 -F "$work/played.wav" /usr/share/sounds/sf2/TimGM6mb.sf2 "$work/score.mid"

if grep -qx '%%loop' "$score"; then
    length=$(score_samples)s
    process "$work/played.wav" "$work/tail.wav" trim "$length"
    process -m -v 1 "$work/played.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "$length"
    process "$work/loop.wav" -b 16 "$work/final.wav" gain "$(music_gain "$work/loop.wav")"
else
    process "$work/played.wav" -b 16 "$work/final.wav" gain -n $effect_peak_db reverse silence 1 1s -66d reverse
fi

mkdir -p "$(dirname "$2")"
oggenc -Q -q 4 --serial 1 -o "$2" "$work/final.wav"
