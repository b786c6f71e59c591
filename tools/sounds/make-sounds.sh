#!/usr/bin/env bash
# Makes every sound of the game into the folder given as $1 (default: ressources/).
#  - four effects, synthesised with sox (no recordings);
#  - for every letter of "@ABCDEFGHIJKL" and "MNOPQRSTUVWXYZ", the words of
#    ressources/etiquettes.txt spoken by espeak-ng in French: X.wav with a
#    continuing intonation (the words go on), XF.wav with a falling one (the
#    words end the sentence).
# All output: WAV, PCM, mono, 16-bit, 22050 Hz. Same input, same output.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/ressources}"
labels="$root/ressources/etiquettes.txt"
rate=22050
fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# sox -R: repeatable mode, so that any dither is the same on every run.
sx() { sox -R --no-show-progress "$@"; }

# --- effects -------------------------------------------------------------

# A true line: a bright two-note chime, "ding-ding" (E6 then B6), 0.4 s.
chime() {
    sx -n "${fmt[@]}" "$work/c1.wav" synth 0.40 pluck 1318.5 fade q 0.002 0.40 0.30
    sx -n "${fmt[@]}" "$work/c1h.wav" synth 0.40 sine 2637 fade p 0.002 0.40 0.38 vol 0.25
    sx -n "${fmt[@]}" "$work/c2.wav" synth 0.30 pluck 1975.5 fade q 0.002 0.30 0.26 pad 0.10
    sx -m "$work/c1.wav" "$work/c1h.wav" "$work/c2.wav" "${fmt[@]}" "$work/chime.wav" \
        trim 0 0.40 highpass 100 norm -3
    cp "$work/chime.wav" "$out/Reussi.wav"
}

# A false line: a short low honk, two detuned buzzy tones sliding down, 0.4 s.
honk() {
    sx -n "${fmt[@]}" "$work/h1.wav" synth 0.40 sawtooth 150:118
    sx -n "${fmt[@]}" "$work/h2.wav" synth 0.40 square 157:123 vol 0.5
    sx -m "$work/h1.wav" "$work/h2.wav" "${fmt[@]}" "$work/honk.wav" \
        lowpass 900 fade q 0.02 0.40 0.12 norm -3
    cp "$work/honk.wav" "$out/B_CAMEL.wav"
}

# Level passed: a slide whistle going up, then a bright major chord, 1.05 s.
slide() {
    sx -n "${fmt[@]}" "$work/s1.wav" synth 0.55 sine 500:1568 \
        synth 0.55 sine amod 7 60 fade q 0.03 0.55 0.04
    for f in 1046.5 1318.5 1568 2093; do
        sx -n "${fmt[@]}" "$work/n$f.wav" synth 0.50 triangle "$f" fade q 0.01 0.50 0.30
    done
    sx -m "$work"/n*.wav "${fmt[@]}" "$work/chord.wav" norm -4
    sx "$work/s1.wav" "$work/chord.wav" "${fmt[@]}" "$work/slide.wav" norm -3
    cp "$work/slide.wav" "$out/b_glissad.wav"
}

# Some line false: a "boing", a low spring-like tone whose pitch wobbles
# (12.5 times a second, each swing 0.8 of the one before) and dies away, 0.7 s.
boing() {
    local bends="0,700,0.04 0,-1260,0.04 0,1008,0.04 0,-806,0.04 0,645,0.04 0,-516,0.04"
    bends+=" 0,413,0.04 0,-331,0.04 0,264,0.04 0,-211,0.04 0,169,0.04 0,-135,0.04"
    bends+=" 0,108,0.04 0,-86,0.04 0,69,0.04 0,-56,0.04 0,25,0.04"
    # shellcheck disable=SC2086 # one argument per bend
    sx -n "${fmt[@]}" "$work/b.wav" synth 0.70 triangle 170:120 vol 0.4 \
        bend -f 50 $bends fade p 0.005 0.70 0.50
    # levelled in a pass of its own: in the same chain as synth, norm falls short by 1 dB
    sx "$work/b.wav" "${fmt[@]}" "$work/boing.wav" norm -3
    cp "$work/boing.wav" "$out/b_goiing.wav"
}

# --- speech --------------------------------------------------------------

# How espeak-ng should say a few words so that a child hears them right.
# "Zapelo" is said "Za-peu-lo" (without the help espeak swallows the e).
pronounce() {
    sed -e 's/Zapelo/Zapeulo/g'
}

speak() { # $1 letter, $2 text, $3 output file
    local raw="$work/raw.wav"
    espeak-ng -v fr-fr -s 130 -w "$raw" "$2"
    sx "$raw" "${fmt[@]}" "$3" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        norm -1 pad 0.03 0.05
}

words() {
    local found=0
    # Windows-1252, CR LF, one "[X]words" a line.
    while IFS= read -r line; do
        line="${line%$'\r'}"
        [[ "$line" =~ ^\[(.)\](.*)$ ]] || continue
        local letter="${BASH_REMATCH[1]}" text="${BASH_REMATCH[2]}"
        local said
        said="$(printf '%s' "$text" | pronounce)"
        # Not at the end: a comma keeps the voice up. At the end: a full stop.
        speak "$letter" "$said," "$out/$letter.wav"
        speak "$letter" "$said." "$out/${letter}F.wav"
        found=$((found + 1))
    done < <(iconv -f WINDOWS-1252 -t UTF-8 "$labels")
    if [[ $found -ne 27 ]]; then
        echo "make-sounds: expected 27 labels in $labels, found $found" >&2
        exit 1
    fi
}

check() { # every WAV: PCM mono 16-bit at $rate, RIFF and data lengths equal to the file's
    python3 - "$rate" "$out"/*.wav <<'PY'
import struct, sys
rate, bad = int(sys.argv[1]), 0
for name in sys.argv[2:]:
    data = open(name, "rb").read()
    ok = data[:4] == b"RIFF" and data[8:12] == b"WAVE" and struct.unpack("<I", data[4:8])[0] == len(data) - 8
    pos, fmt, size = 12, None, None
    while ok and pos + 8 <= len(data):
        cid, n = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", data[pos + 8:pos + 24])
        if cid == b"data":
            size = n
            ok = pos + 8 + n == len(data)
        pos += 8 + n + (n & 1)
    ok = ok and fmt is not None and size is not None and fmt[0] == 1 and fmt[1] == 1 and fmt[2] == rate and fmt[5] == 16
    if not ok:
        print("make-sounds: bad WAV (format or header length):", name, file=sys.stderr)
        bad = 1
sys.exit(bad)
PY
}

mkdir -p "$out"
chime
honk
slide
boing
words
check
echo "make-sounds: $(ls "$out"/*.wav | wc -l) WAV files in $out"
