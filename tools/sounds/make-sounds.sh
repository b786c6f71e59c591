#!/usr/bin/env bash
# Makes every sound of the game into the folder given (default: ressources/).
#  - for every letter of "@ABCDEFGHIJKL" and "MNOPQRSTUVWXYZ", the words of
#    ressources/etiquettes.txt spoken in French: X.wav with a rising end (the
#    sentence goes on), XF.wav with a falling one (the words end the sentence);
#  - the hint's two sentences (the table `sentences` below), spoken the same way
#    and levelled with the same gain as the words;
#  - four effects, synthesised with sox (no recordings), levelled below the speech.
# The voice is SVOX Pico (pico2wave, fr-FR) when it can be had, espeak-ng otherwise;
# the tool says which one it used.
# All output: WAV, PCM, mono, 16-bit, 22050 Hz. Same input and voice, same output.
#
# Usage: bash tools/sounds/make-sounds.sh [--espeak] [FOLDER]
#   --espeak  speak with espeak-ng even where Pico is there.
# Pico is in Debian's non-free section. When pico2wave is missing and the tool
# may run apt-get (as root, or through sudo without a password), it adds the
# contrib and non-free sections for this run only, installs libttspico-utils and
# takes the extra sources file away again. Neither the game's build nor the game
# needs Pico: it only speaks the words into the committed WAV files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
voice=pico
if [[ "${1:-}" == --espeak ]]; then
    voice=espeak
    shift
fi
out="${1:-$root/ressources}"
labels="$root/ressources/etiquettes.txt"
rate=22050
fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)
# Between two steps the speech stays in floating point: it is rounded to 16 bits once.
fmt_work=(-r "$rate" -c 1 -b 32 -e floating-point)
# Pico's own pace is brisk for a child of seven; at 85 % every relation still
# lasts under 2.5 s.
pico_speed=85
# espeak-ng, the fallback, speaks slower: at 140 words a minute it stays under 2.5 s too.
espeak_speed=140
# The loudest word peaks here; the others keep their level relative to it.
speech_peak_db=-1
# The hint's sentences: the file, then the words, ending a sentence. The first one
# follows a character's name (X.wav): "Zapelo … n'est pas à sa place."
sentences=(
    "pas_a_sa_place|n'est pas à sa place"
    "tout_place|Tout est placé : clique sur la loupe"
)

work="$(mktemp -d)"
extra_sources=/etc/apt/sources.list.d/zapelo-sons-non-free.sources
cleanup() {
    rm -rf "$work"
    if [[ -n "${added_sources:-}" ]]; then
        ${sudo_cmd:-} rm -f "$extra_sources"
    fi
}
trap cleanup EXIT

# sox -R: repeatable mode, so that any dither and noise are the same on every run.
sx() { sox -R --no-show-progress "$@"; }

# --- the voice -----------------------------------------------------------

# Brings pico2wave in from Debian's non-free section; fails quietly when it cannot.
install_pico() {
    command -v apt-get >/dev/null || return 1
    sudo_cmd=""
    if [[ "$(id -u)" -ne 0 ]]; then
        sudo -n true 2>/dev/null || return 1
        sudo_cmd="sudo -n"
    fi
    local release
    release="$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null || true)"
    echo "make-sounds: installing libttspico-utils from Debian's non-free section"
    added_sources=1
    printf '%s\n' "Types: deb" "URIs: http://deb.debian.org/debian" "Suites: ${release:-bookworm}" \
        "Components: contrib non-free" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $sudo_cmd tee "$extra_sources" >/dev/null
    local ok=0
    if $sudo_cmd apt-get -q update >"$work/apt.log" 2>&1 &&
        $sudo_cmd env DEBIAN_FRONTEND=noninteractive \
            apt-get -q install -y --no-install-recommends libttspico-utils \
            >>"$work/apt.log" 2>&1; then
        ok=1
    fi
    $sudo_cmd rm -f "$extra_sources"
    added_sources=""
    [[ $ok -eq 1 ]] || { tail -n 3 "$work/apt.log" >&2; return 1; }
}

choose_voice() {
    if [[ $voice == pico ]] && ! command -v pico2wave >/dev/null && ! install_pico; then
        echo "make-sounds: SVOX Pico cannot be had here; falling back on espeak-ng" >&2
        voice=espeak
    fi
    case $voice in
    pico) echo "make-sounds: voice SVOX Pico (pico2wave -l fr-FR, speed $pico_speed %)" ;;
    espeak) echo "make-sounds: voice espeak-ng (fr-fr, speed $espeak_speed)" ;;
    esac
}

# How the voices should say a few words so that a child hears them right.
# "Zapelo" is said "Za-peu-lo" (without the help both voices say "Zap'lo").
pronounce() {
    sed -e 's/Zapelo/Zapeulo/g'
}

# $1 the words, $2 "suite" (the sentence goes on) or "fin", $3 the raw WAV to write.
say() {
    local words="$1" end
    case "$voice,$2" in
    # Pico ends a comma like a full stop; a question mark gives the rising end that
    # French uses for a sentence that goes on.
    pico,suite) end=" ?" ;;
    espeak,suite) end="," ;;
    *) end="." ;;
    esac
    case $voice in
    pico) pico2wave -l fr-FR -w "$3" "<speed level=\"$pico_speed\">$words$end</speed>" ;;
    espeak) espeak-ng -v fr-fr -s "$espeak_speed" -w "$3" "$words$end" ;;
    esac
}

peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}'; }

# Every label twice, trimmed of its silences; then one gain for all, so that no word
# is louder or softer than the voice said it.
speech() {
    local found=0 letter text line said
    mkdir -p "$work/speech"
    # Windows-1252, CR LF, one "[X]words" a line.
    while IFS= read -r line; do
        line="${line%$'\r'}"
        [[ "$line" =~ ^\[(.)\](.*)$ ]] || continue
        letter="${BASH_REMATCH[1]}" text="${BASH_REMATCH[2]}"
        printf '%s\t%s\n' "$letter" "$text" >>"$work/words.tsv"
        said="$(printf '%s' "$text" | pronounce)"
        say "$said" suite "$work/raw.wav"
        sx "$work/raw.wav" "${fmt_work[@]}" "$work/speech/$letter.wav" \
            silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
        say "$said" fin "$work/raw.wav"
        sx "$work/raw.wav" "${fmt_work[@]}" "$work/speech/${letter}F.wav" \
            silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
        found=$((found + 1))
    done < <(iconv -f WINDOWS-1252 -t UTF-8 "$labels")
    if [[ $found -ne 27 ]]; then
        echo "make-sounds: expected 27 labels in $labels, found $found" >&2
        exit 1
    fi
    local loudest gain f sentence name
    loudest="$(for f in "$work"/speech/*.wav; do peak_db "$f"; done | sort -g | tail -n 1)"
    gain="$(awk -v p="$loudest" -v t="$speech_peak_db" 'BEGIN {printf "%.2f", t - p}')"
    for f in "$work"/speech/*.wav; do
        sx "$f" "${fmt[@]}" "$out/$(basename "$f")" gain "$gain" pad 0.03 0.05
    done
    # The sentences take the words' gain, so that they sound as loud as the voice
    # does everywhere else (and leave the words' files as they were).
    for sentence in "${sentences[@]}"; do
        name="${sentence%%|*}"
        said="$(printf '%s' "${sentence#*|}" | pronounce)"
        say "$said" fin "$work/raw.wav"
        sx "$work/raw.wav" "${fmt_work[@]}" "$work/sentence.wav" \
            silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
        sx "$work/sentence.wav" "${fmt[@]}" "$out/$name.wav" gain "$gain" pad 0.03 0.05
        if awk -v p="$(peak_db "$out/$name.wav")" 'BEGIN {exit !(p > -0.1)}'; then
            echo "make-sounds: $name.wav clips at the words' gain" >&2
            exit 1
        fi
    done
}

# --- effects -------------------------------------------------------------

# RMS in dBFS over the sound: from its first to its last sample above 0.5 % of
# full scale, the threshold the speech is trimmed at.
sound_rms_db() {
    sox "$1" -n silence 1 0.001 0.5% reverse silence 1 0.001 0.5% reverse stats 2>&1 |
        awk '/^RMS lev dB/ {print $4}'
}

# The mean loudness of the spoken words, in dBFS (mean of the files' RMS in dB).
speech_rms_db() {
    local f
    for f in "$out"/[@A-Z].wav "$out"/[@A-Z]F.wav; do sound_rms_db "$f"; done |
        awk '{s += $1; n++} END {printf "%.2f", s / n}'
}

# Writes $1 to $2 with its RMS over the sound at $3 dB under the speech's.
level() {
    local rms gain
    rms="$(sound_rms_db "$1")"
    gain="$(awk -v s="$speech_rms" -v b="$3" -v r="$rms" 'BEGIN {printf "%.2f", s - b - r}')"
    sx "$1" "${fmt[@]}" "$2" gain "$gain"
}

# A true line: a bright two-note chime, "ding-ding" (E6 then B6), 0.4 s.
chime() {
    sx -n "${fmt[@]}" "$work/c1.wav" synth 0.40 pluck 1318.5 fade q 0.002 0.40 0.30
    sx -n "${fmt[@]}" "$work/c1h.wav" synth 0.40 sine 2637 fade p 0.002 0.40 0.38 vol 0.25
    sx -n "${fmt[@]}" "$work/c2.wav" synth 0.30 pluck 1975.5 fade q 0.002 0.30 0.26 pad 0.10
    sx -m "$work/c1.wav" "$work/c1h.wav" "$work/c2.wav" "${fmt_work[@]}" "$work/chime.wav" \
        trim 0 0.40 highpass 100
    level "$work/chime.wav" "$out/Reussi.wav" 6
}

# A soft note: a sine with a quiet octave, a 12 ms rise and a long fall.
# $1 frequency, $2 length, $3 silence before it, $4 output.
soft_note() {
    local fall octave
    fall="$(awk -v l="$2" 'BEGIN {print l - 0.02}')"
    octave="$(awk -v f="$1" 'BEGIN {print 2 * f}')"
    sx -n "${fmt_work[@]}" "$work/sn1.wav" synth "$2" sine "$1" fade q 0.012 "$2" "$fall"
    sx -n "${fmt_work[@]}" "$work/sn2.wav" synth "$2" sine "$octave" fade q 0.006 "$2" "$fall" vol 0.25
    sx -m "$work/sn1.wav" "$work/sn2.wav" "${fmt_work[@]}" "$4" pad "$3"
}

# A false line: two soft low notes going down, "boo-boom" (G4 then E4), 0.4 s:
# it says "not this one", never "wrong!"; no buzz, no hard attack.
bump() {
    soft_note 392 0.18 0 "$work/f1.wav"
    soft_note 329.6 0.28 0.12 "$work/f2.wav"
    sx -m "$work/f1.wav" "$work/f2.wav" "${fmt_work[@]}" "$work/bump.wav" trim 0 0.40 lowpass 2000
    level "$work/bump.wav" "$out/B_CAMEL.wav" 7
}

# Level passed: a slide whistle going up, then a bright major chord, 1.05 s.
slide() {
    sx -n "${fmt[@]}" "$work/s1.wav" synth 0.55 sine 500:1568 \
        synth 0.55 sine amod 7 60 fade q 0.03 0.55 0.04
    for f in 1046.5 1318.5 1568 2093; do
        sx -n "${fmt[@]}" "$work/n$f.wav" synth 0.50 triangle "$f" fade q 0.01 0.50 0.30
    done
    sx -m "$work"/n*.wav "${fmt[@]}" "$work/chord.wav" norm -4
    sx "$work/s1.wav" "$work/chord.wav" "${fmt_work[@]}" "$work/slide.wav" norm -3
    level "$work/slide.wav" "$out/b_glissad.wav" 6
}

# Some line false: a "boing", a low spring-like tone whose pitch wobbles
# (12.5 times a second, each swing 0.8 of the one before) and dies away, 0.7 s;
# its 40 ms rise takes the knock off its start.
boing() {
    local bends="0,700,0.04 0,-1260,0.04 0,1008,0.04 0,-806,0.04 0,645,0.04 0,-516,0.04"
    bends+=" 0,413,0.04 0,-331,0.04 0,264,0.04 0,-211,0.04 0,169,0.04 0,-135,0.04"
    bends+=" 0,108,0.04 0,-86,0.04 0,69,0.04 0,-56,0.04 0,25,0.04"
    # shellcheck disable=SC2086 # one argument per bend
    sx -n "${fmt_work[@]}" "$work/b.wav" synth 0.70 triangle 170:120 vol 0.4 \
        bend -f 50 $bends fade p 0.04 0.70 0.50
    level "$work/b.wav" "$out/b_goiing.wav" 7
}

# --- checks --------------------------------------------------------------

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

# The tables of ressources/README.md: length, peak and RMS over the sound.
measures() { # $1 file: "length|peak|RMS"
    printf '%.2f s|%s|%s' "$(soxi -D "$1")" "$(peak_db "$1")" "$(sound_rms_db "$1")"
}

report() {
    local f letter text p e
    echo "| file | length | peak (dBFS) | RMS over the sound (dBFS) |"
    echo "| --- | --- | --- | --- |"
    for f in Reussi B_CAMEL b_glissad b_goiing; do
        # shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
        printf '| `%s.wav` | %s |\n' "$f" "$(measures "$out/$f.wav" | sed 's/|/ | /g')"
    done
    echo
    echo "| files | words | length | peak (dBFS) | RMS over the sound (dBFS) |"
    echo "| --- | --- | --- | --- | --- |"
    while IFS=$'\t' read -r letter text; do
        IFS='|' read -r -a p <<<"$(measures "$out/$letter.wav")"
        IFS='|' read -r -a e <<<"$(measures "$out/${letter}F.wav")"
        # shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
        printf '| `%s.wav` / `%sF.wav` | %s | %s / %s | %s / %s | %s / %s |\n' "$letter" "$letter" \
            "$text" "${p[0]}" "${e[0]}" "${p[1]}" "${e[1]}" "${p[2]}" "${e[2]}"
    done <"$work/words.tsv"
    echo
    echo "| file | words | length | peak (dBFS) | RMS over the sound (dBFS) |"
    echo "| --- | --- | --- | --- | --- |"
    for sentence in "${sentences[@]}"; do
        f="${sentence%%|*}"
        # shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
        printf '| `%s.wav` | %s. | %s |\n' "$f" "${sentence#*|}" \
            "$(measures "$out/$f.wav" | sed 's/|/ | /g')"
    done
}

mkdir -p "$out"
choose_voice
speech
speech_rms="$(speech_rms_db)"
chime
bump
slide
boing
check
report
made=("$out"/*.wav)
echo "make-sounds: ${#made[@]} WAV files in $out (voice: $voice, speech RMS $speech_rms dBFS)"
