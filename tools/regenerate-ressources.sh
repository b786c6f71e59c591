#!/usr/bin/env bash
# Regenerates every picture and sound of ressources/ and the contact sheet
# tools/art/contact-sheet.png, with our own tools only:
#   tools/art/zapelo-art.cpp    (Qt 6 QPainter, run offscreen)  -> BMP + PNG frames
#   ImageMagick convert         PNG frames                      -> GIF, ICO
#   tools/sounds/make-sounds.sh (sox synth, SVOX Pico or espeak-ng) -> WAV
# Never run by the game's build or tests: the generated files are committed.
# Needs (Debian 12): qt6-base-dev g++ pkg-config imagemagick sox espeak-ng
#                    fonts-noto-color-emoji fonts-dejavu-core python3
# (the sound tool brings in SVOX Pico from Debian's non-free section itself).
# Usage: bash tools/regenerate-ressources.sh [images|sons|tout]   (default: tout)
#   images: the pictures and the contact sheet only; sons: the sounds only.
set -euo pipefail

what="${1:-tout}"
case "$what" in
    images | sons | tout) ;;
    *) echo "usage: regenerate-ressources.sh [images|sons|tout]" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
res="$root/ressources"
sheet="$root/tools/art/contact-sheet.png"
convert=/usr/bin/convert  # ImageMagick's own, whatever else is first on PATH

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ "$what" != images ]; then
    for tool in sox espeak-ng iconv; do
        command -v "$tool" >/dev/null || { echo "regenerate-ressources: $tool is missing" >&2; exit 1; }
    done
    echo "== sounds"
    bash "$root/tools/sounds/make-sounds.sh" "$res"
fi
[ "$what" = sons ] && { echo "regenerate-ressources: sounds done"; exit 0; }

for tool in g++ pkg-config python3 "$convert"; do
    command -v "$tool" >/dev/null || { echo "regenerate-ressources: $tool is missing" >&2; exit 1; }
done
# (no "fc-list | grep -q": under pipefail, grep's early exit makes fc-list fail)
[ -n "$(fc-list "Noto Color Emoji")" ] || { echo "regenerate-ressources: fonts-noto-color-emoji is missing" >&2; exit 1; }
[ -n "$(fc-list "DejaVu Sans")" ] || { echo "regenerate-ressources: fonts-dejavu-core is missing" >&2; exit 1; }

echo "== building the picture tool"
# shellcheck disable=SC2046 # pkg-config prints several flags
g++ -std=c++20 -O1 -fPIC -Wall -Wextra -o "$work/zapelo-art" "$root/tools/art/zapelo-art.cpp" \
    -I"$root/src/board" "$root/src/board/geometrie_plateau.cpp" \
    $(pkg-config --cflags --libs Qt6Gui)

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

echo "== drawing the pictures"
"$work/zapelo-art" draw "$res" "$work/frames"

echo "== checking the pictures against the game's drawing rules"
python3 "$root/tools/art/check-pictures.py" "$res"

echo "== GIF and ICO"
f="$work/frames"
# see-through marks: binary transparency, drawn for a light background
for n in oui non; do
    "$convert" "$f/$n.png" -channel A -threshold 50% +channel -background none "$res/$n.gif"
done
# buttons and the sign of a board without sound: opaque, on white
for n in suite stop verifier ampoule sans_son; do
    "$convert" "$f/$n.png" -background white -alpha remove -alpha off "$res/$n.gif"
done
# the program icon, six sizes in one file
"$convert" "$f/icon-016.png" "$f/icon-032.png" "$f/icon-048.png" "$f/icon-064.png" \
    "$f/icon-128.png" "$f/icon-256.png" -define png:exclude-chunks=date,time "$res/zapelo.ico"
# the teacher's window's icon, the same six sizes
"$convert" "$f/suivi-016.png" "$f/suivi-032.png" "$f/suivi-048.png" "$f/suivi-064.png" \
    "$f/suivi-128.png" "$f/suivi-256.png" -define png:exclude-chunks=date,time "$res/zapelo-suivi.ico"

echo "== contact sheet"
"$work/zapelo-art" sheet "$res" "$sheet"
echo "regenerate-ressources: done ($(ls "$res" | wc -l) files in ressources/, sheet $sheet)"
