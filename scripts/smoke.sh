#!/usr/bin/env bash
# Smoke run of the built game (not a test build) on a virtual X display, driven
# with the mouse and keyboard as a pupil would: add a player, start, solve level 1
# and check it, then a board of twelve characters and the results window. Keeps
# screenshots, and the record and journal that level 1 left, in artifacts/
# (git-ignored). The program runs from a temporary copy of its folder, so no
# bilans/ is left in the build. Says how long the roster took to show.
#   bash scripts/smoke.sh            uses build/ (ZAPELO_BUILD_DIR to change it)
#   bash scripts/smoke.sh windows    the Windows programs of build-windows/ under Wine,
#                                    in the build's own Wine prefix; pictures in
#                                    artifacts/windows/
set -euo pipefail

cd "$(dirname "$0")/.."
racine=$PWD
systeme=${1:-linux}
case $systeme in
linux)
    build_dir=${ZAPELO_BUILD_DIR:-build}
    programme=$build_dir/zapelo/zapelo
    catalogue_outil=$build_dir/tools/catalogue/zapelo-catalogue
    artefacts=$racine/artifacts
    lance() { "$@"; }
    ;;
windows)
    build_dir=${ZAPELO_BUILD_DIR:-build-windows}
    programme=$build_dir/zapelo/zapelo.exe
    catalogue_outil=$build_dir/tools/catalogue/zapelo-catalogue.exe
    artefacts=$racine/artifacts/windows
    prefixe_wine=$(cd "$build_dir" 2>/dev/null && pwd)/wine
    lance() { bash "$racine/scripts/windows/wine.sh" "$prefixe_wine" "$@"; }
    ;;
*)
    echo "usage: bash scripts/smoke.sh [linux|windows]" >&2
    exit 2
    ;;
esac
catalogue() { lance "$catalogue_outil" "$@"; }

for f in "$programme" "$catalogue_outil"; do
    [ -f "$f" ] || { echo "smoke: $f is missing: build first (bash scripts/zapelo.sh run|windows)" >&2; exit 2; }
done

source "$racine/scripts/paquets.sh"
install_missing xvfb xdotool x11-apps x11-utils imagemagick

travail=$(mktemp -d)
xvfb_pid=
jeu_pid=
nettoie() {
    [ -n "$jeu_pid" ] && kill "$jeu_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$travail"
}
trap nettoie EXIT

cp -r "$build_dir/zapelo" "$travail/zapelo"
rm -rf "$travail/zapelo/bilans"
fiches=$travail/zapelo/ressources/Fiches.txt
bilans=$travail/zapelo/bilans
# The single-copy lock lives in the temporary folder: a private one, so that a game
# open elsewhere on this computer does not stop this run.
export TMPDIR=$travail XDG_RUNTIME_DIR=$travail
chmod 700 "$travail"
mkdir -p "$artefacts"

source "$racine/scripts/ecran_virtuel.sh"
demarre_ecran || { echo "smoke: Xvfb did not start" >&2; exit 1; }

# On stdout as well as stderr, with the windows then shown and the game's own
# output: CI keeps the end of stdout only.
echoue() {
    {
        echo "smoke: FAILED: $*"
        echo "smoke: windows shown:"
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
            echo "  $(xdotool getwindowname "$id" 2>/dev/null || true)"
        done
        echo "smoke: the game's output:"
        tail -20 "$travail/zapelo.log" 2>/dev/null || true
    } | tee /dev/stderr
    xwd -silent -root | convert xwd:- "$artefacts/echec.png" 2>/dev/null || true
    exit 1
}

# The board's layout, in its own pixels: the row of boxes centred at y 599 in the
# order @, A..L; scene s at (260 + 180 (s mod 4), 376 - 180 (s div 4)), 180 square.
boite_x() { # index, cast size
    echo $(((1000 - $2 * 77) / 2 + 77 * $1 + 36))
}
pose() { # letter, scene, cast letters in board order
    local lettre=$1 s=$2 ordre=$3
    local k=${ordre%%"$lettre"*}
    k=${#k}
    clic "$(boite_x "$k" ${#ordre})" 599
    local cx=$((260 + 180 * (s % 4) + 90)) cy=$((376 - 180 * (s / 4) + 90))
    # Two moves over the scene light its target; then the press puts the character down.
    xdotool mousemove --sync $((OX + cx - 20)) $((OY + cy - 20))
    xdotool mousemove --sync $((OX + cx)) $((OY + cy))
    xdotool click 1
}
# "scène=lettre" pairs of a level's solution, from the catalogue tool.
solution() {
    catalogue resous "$fiches" "$1" | sed -n 's/.*scènes : //p' | head -1
}
ordre_plateau() { # the cast in board order: @ first, then A..L
    local paires=$1
    echo "$paires" | tr ' ' '\n' | cut -d= -f2 | LC_ALL=C sort | tr -d "\n"
}
enregistre() { # file name, name, level, score: a record written by the catalogue tool
    printf '[nom]%s\n[courant]%s\n[score]%s\n' "$2" "$3" "$4" >"$travail/fiche.txt"
    # Read back: under Wine a tool beside the running game once lost its link to the
    # Wine server on the way out, and the next steps then met an older record.
    for _ in 1 2 3; do
        catalogue crypte "$travail/fiche.txt" "$bilans/$1" || true
        grep -q "^$2;$3;$4;" <<<"$(catalogue bilans "$bilans" 2>/dev/null || true)" && return 0
    done
    echoue "the record $1 of $2 at level $3 could not be written"
}
# Selects the roster's entry of a player (clicks in the list, then KEY) and starts;
# echoes the board's window. Tried three times: the roster reads its list again
# once a board closes, and under Wine that reading can land after the first click
# and take the selection with it.
commence() { # key, board title pattern
    local plateau
    for _ in 1 2 3; do
        clic 120 250
        xdotool key "$1"
        clic 164 358 # Btn_Commencer
        plateau=$(fenetre "$2" 10) && { echo "$plateau"; return 0; }
    done
    return 1
}

# ---------------------------------------------------------------- the roster
debut=$(date +%s%N)
lance "$travail/zapelo/${programme##*/}" >"$travail/zapelo.log" 2>&1 &
jeu_pid=$!
roster=$(fenetre '^Zapelo$' 30) || echoue "no roster window"
echo "smoke: the roster showed $(( ($(date +%s%N) - debut) / 1000000 )) ms after the start"
origine "$roster"
eval "$(xdotool getwindowgeometry --shell "$roster")"
[ "$WIDTH" = 750 ] && [ "$HEIGHT" = 471 ] || echoue "roster is ${WIDTH}x$HEIGHT, not 750x471"
[ -d "$bilans" ] || echoue "bilans/ was not made at first start"

clic 150 220 # Saisie_Nom
xdotool type --delay 60 'Zoé'
clic 224 220 # Btn_Ajouter
sleep 0.3
[ -f "$bilans/zoe.txt" ] || echoue "no record for Zoé: $(ls "$bilans")"
capture "$roster" roster.png

# ---------------------------------------------------------------- level 1
clic 164 358 # Btn_Commencer: the new player is selected
plateau=$(fenetre ' 1/88$') || echoue "the board did not open at level 1"
origine "$plateau"
paires=$(solution 1)
ordre=$(ordre_plateau "$paires")
for paire in $paires; do
    pose "${paire#*=}" "${paire%%=*}" "$ordre"
done
clic 580 598 # Btn_Vérifier
sleep 3      # a chime per line and the score's roll
capture "$plateau" niveau1-reussi.png
catalogue bilans "$bilans" | grep -q '^Zoé;2;27;' ||
    echoue "the record after level 1 is $(catalogue bilans "$bilans")"
cp "$bilans/zoe.txt" "$artefacts/zoe-niveau1.txt"
cp "$bilans/zoe.txt.journal" "$artefacts/zoe-niveau1.txt.journal"
# Three classmates, written by the catalogue tool, for the list and the results.
enregistre leo.txt 'Léo' 89 104655
enregistre ines.txt 'Inès' 47 26873
enregistre tom.txt 'Tom' 23 6110
clic 668 598 # Btn_Quitter, shown once the level is passed; the roster reads the list again
disparue 'tape n' || echoue "the board did not close"

# ---------------------------------------------------------------- a board of twelve
niveau=
for n in $(seq 1 88); do
    if [ "$(solution "$n" | wc -w)" -eq 12 ]; then
        niveau=$n
        break
    fi
done
[ -n "$niveau" ] || echoue "no level of twelve characters"
enregistre zoe.txt 'Zoé' "$niveau" 1512
origine "$roster"
capture "$roster" roster-classe.png
# Zoé is last in alphabetical order: the first entry, then End.
plateau=$(commence End " $niveau/88$") || echoue "the board did not open at level $niveau"
origine "$plateau"
paires=$(solution "$niveau")
ordre=$(ordre_plateau "$paires")
# Half of them placed, so that the picture shows both the trees and the row.
for paire in $(echo "$paires" | tr ' ' '\n' | awk 'NR % 2 == 1'); do
    pose "${paire#*=}" "${paire%%=*}" "$ordre"
done
capture "$plateau" plateau-12.png
xdotool key Escape # leaves the board; nothing is saved
disparue 'tape n' || echoue "the board did not close on Escape"

# ---------------------------------------------------------------- the results
origine "$roster"
clic 68 358 # Btn_Score: the roster steps aside
resultats=$(fenetre_large '^Zapelo$' 683) || echoue "no results window 683 pixels wide"
origine "$resultats"
capture "$resultats" resultats.png
clic 592 58 # Btn_Quitter of the results
roster=$(fenetre_large '^Zapelo$' 750) || echoue "the roster did not come back"
origine "$roster"
clic 694 46 # Btn_Quitter of the roster
for _ in $(seq 100); do
    kill -0 "$jeu_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$jeu_pid" 2>/dev/null && echoue "the game did not end"
wait "$jeu_pid" || echoue "the game ended with code $?"
jeu_pid=
catalogue bilans "$bilans"
echo "smoke: passed"
