#!/usr/bin/env bash
# Peak resident memory over the whole game (the 88-level playthrough of
# tests/jeu/ui/test_partie_complete.cpp, which drives the real windows), against the
# bare Qt window of the roster's size shown for a second; both on the offscreen
# platform, each run several times, medians printed.
# Goal: the playthrough's peak within the bare window's + 25 MiB.
#   bash bench/memoire_partie.sh TEST_BUILD_DIR BENCH_BUILD_DIR [RUNS]
# TEST_BUILD_DIR has the tests (e.g. build-jeu), BENCH_BUILD_DIR the bench programs.
set -euo pipefail

cd "$(dirname "$0")/.."
partie=${1:?test build folder}/tests/jeu_test_partie_complete
nue=${2:?bench build folder}/bench/fenetres/fenetre_nue
runs=${3:-3}
for f in "$partie" "$nue"; do
    [ -x "$f" ] || { echo "memoire_partie: $f is missing" >&2; exit 2; }
done

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$travail
chmod 700 "$travail"

pic() { # the peak resident memory (KiB) of one run of a command
    /usr/bin/time -f '%M %e' -o "$travail/temps" "$@" >"$travail/sortie" 2>&1 ||
        { cat "$travail/sortie" >&2; exit 1; }
    cat "$travail/temps"
}
mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runs"); do
    pic "$nue" --ferme 1000 >>"$travail/nue.txt"
    pic "$partie" >>"$travail/partie.txt"
done
nue_kib=$(cut -d' ' -f1 "$travail/nue.txt" | mediane)
partie_kib=$(cut -d' ' -f1 "$travail/partie.txt" | mediane)
partie_s=$(cut -d' ' -f2 "$travail/partie.txt" | mediane)
awk -v n="$nue_kib" -v p="$partie_kib" -v s="$partie_s" -v r="$runs" 'BEGIN {
    printf "runs: %d of each (offscreen)\n", r
    printf "bare window, peak RSS:        %6.1f MiB\n", n / 1024
    printf "88-level playthrough, peak:   %6.1f MiB   extra %.1f MiB (goal <= 25), run time %.1f s\n",
        p / 1024, (p - n) / 1024, s
}'
