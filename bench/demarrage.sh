#!/usr/bin/env bash
# Whole-process start-up on a virtual X display: the time from the start of the
# process to its window mapped and to its first paint, and its resident memory once
# settled, for the game (to its roster) and for the two yardsticks of bench/fenetres/
# fenetre_nue.cpp: a bare Qt window of the same size, and the same with a text box, a
# list and a button. The runs alternate, and the medians are printed.
# Goals: the roster within its memory + 10 MiB of the bare window; mapped within 1.15 x
# and first paint within 1.1 x the window with controls.
#   bash bench/demarrage.sh [BUILD_DIR] [RUNS]
# BUILD_DIR is a Release build with -DZAPELO_BUILD_BENCH=ON (default build-bench).
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${1:-build-bench}
runs=${2:-15}
mesure=$build_dir/bench/fenetres/mesure_demarrage
nue=$build_dir/bench/fenetres/fenetre_nue
for f in "$mesure" "$nue" "$build_dir/zapelo/zapelo"; do
    [ -x "$f" ] || { echo "demarrage: $f is missing (Release build with -DZAPELO_BUILD_BENCH=ON, libx11-dev)" >&2; exit 2; }
done
. bench/xvfb_prive.sh
prepare_travail
# A copy of the program folder: the game makes bilans/ beside itself at first start.
cp -r "$build_dir/zapelo" "$travail/zapelo"
demarre_xvfb

# One warm-up run of each, so that both start from the same warm file cache.
"$mesure" --attente 200 "$nue" >/dev/null
"$mesure" --attente 200 "$nue" --controles >/dev/null
"$mesure" --attente 200 "$travail/zapelo/zapelo" >/dev/null
for i in $(seq "$runs"); do
    "$mesure" "$nue" >>"$travail/nue.txt"
    "$mesure" "$nue" --controles >>"$travail/controles.txt"
    "$mesure" "$travail/zapelo/zapelo" >>"$travail/zapelo.txt"
done

taille() { head -1 "$1" | sed 's/.*largeur=\([0-9]*\) hauteur=\([0-9]*\).*/\1 x \2/'; }

echo "runs: $runs of each; window sizes: bare $(taille "$travail/nue.txt"), game $(taille "$travail/zapelo.txt")"
awk -v nm="$(mediane ms "$travail/nue.txt")" -v cm="$(mediane ms "$travail/controles.txt")" \
    -v jm="$(mediane ms "$travail/zapelo.txt")" -v np="$(mediane peint_ms "$travail/nue.txt")" \
    -v cp="$(mediane peint_ms "$travail/controles.txt")" -v jp="$(mediane peint_ms "$travail/zapelo.txt")" \
    -v nr="$(mediane rss_kib "$travail/nue.txt")" -v cr="$(mediane rss_kib "$travail/controles.txt")" \
    -v jr="$(mediane rss_kib "$travail/zapelo.txt")" 'BEGIN {
    printf "%-22s %10s %10s %10s\n", "", "bare", "controls", "roster"
    printf "%-22s %10.1f %10.1f %10.1f   ratio to controls %.2f (goal <= 1.15)\n", "start to mapped (ms)", nm, cm, jm, jm / cm
    printf "%-22s %10.1f %10.1f %10.1f   ratio to controls %.2f (goal <= 1.1)\n", "start to painted (ms)", np, cp, jp, jp / cp
    printf "%-22s %10.1f %10.1f %10.1f   extra over bare %.1f MiB (goal <= 10)\n", "resident (MiB)", nr / 1024, cr / 1024, jr / 1024, (jr - nr) / 1024
}'
for f in nue controles zapelo; do
    echo "ms, every run: $f $(sed -n 's/^ms=\([0-9.]*\).*/\1/p' "$travail/$f.txt" | tr '\n' ' ')"
done
