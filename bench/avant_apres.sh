#!/usr/bin/env bash
# Two builds of the game side by side in one interleaved run ("before" and "after" a
# change), with classes of 1, 200, 2,000 and 20,000 players in the reports folder:
#  - whole process, on a private Xvfb with no window manager: the time from the start
#    of the process to the roster mapped and to its first paint (bench/fenetres/
#    mesure_demarrage), against the two yardsticks of bench/fenetres/fenetre_nue
#    (bare, and with a text box, a list and a button), each round running every
#    program once in turn;
#  - the results window's first opening in a process whose roster is shown
#    (bench/fenetres/ouvre_resultats), on the same Xvfb;
#  - in process, offscreen: bench_fiches (the roster and the results built, filled
#    and painted), the two builds' programs alternating round by round.
# The medians of the rounds are printed.
#   bash bench/avant_apres.sh AVANT_BUILD APRES_BUILD [RUNS] [ROUNDS]
# Both builds are Release builds with -DZAPELO_BUILD_BENCH=ON holding the targets
# zapelo, bench_fiches and ouvre_resultats; the "after" one also ecrit_fiches,
# fenetre_nue and mesure_demarrage, which serve both.
# XVFB_NUMERO picks the first display number tried (110 by default).
set -euo pipefail

cd "$(dirname "$0")/.."
avant=$1
apres=$2
runs=${3:-31}
rounds=${4:-5}
comptes="1 200 2000 20000"
mesure=$apres/bench/fenetres/mesure_demarrage
nue=$apres/bench/fenetres/fenetre_nue
for f in "$avant/zapelo/zapelo" "$avant/bench/fenetres/bench_fiches" \
    "$avant/bench/fenetres/ouvre_resultats" "$apres/zapelo/zapelo" \
    "$apres/bench/fenetres/bench_fiches" "$apres/bench/fenetres/ouvre_resultats" \
    "$apres/bench/ecrit_fiches" "$mesure" "$nue"; do
    [ -x "$f" ] || { echo "avant_apres: $f is missing" >&2; exit 2; }
done
. bench/xvfb_prive.sh
prepare_travail

# One program folder per build and class size, its reports folder filled.
for cote in avant apres; do
    build=$avant
    [ "$cote" = apres ] && build=$apres
    for n in $comptes; do
        cp -r "$build/zapelo" "$travail/$cote-$n"
        "$apres/bench/ecrit_fiches" "$travail/$cote-$n/bilans" "$n"
    done
done

demarre_xvfb

# Every program of a round: its name, then its command line.
programmes=("nue" "$nue" "controles" "$nue --controles")
for n in $comptes; do
    programmes+=("avant-$n" "$travail/avant-$n/zapelo" "apres-$n" "$travail/apres-$n/zapelo")
done
# One warm-up run of each, so that all start from the same warm file cache.
for ((i = 0; i < ${#programmes[@]}; i += 2)); do
    # shellcheck disable=SC2086
    "$mesure" --attente 200 ${programmes[i + 1]} >/dev/null
done
for _ in $(seq "$runs"); do
    for ((i = 0; i < ${#programmes[@]}; i += 2)); do
        # shellcheck disable=SC2086
        "$mesure" --attente 200 ${programmes[i + 1]} >>"$travail/${programmes[i]}.txt"
    done
done

echo "== whole process on Xvfb, $runs interleaved rounds, medians (ms; resident MiB)"
printf "%-12s %10s %12s %10s\n" program mapped first-paint resident
for ((i = 0; i < ${#programmes[@]}; i += 2)); do
    f=$travail/${programmes[i]}.txt
    printf "%-12s %10s %12s %10.1f\n" "${programmes[i]}" "$(mediane ms "$f")" \
        "$(mediane peint_ms "$f")" "$(echo "$(mediane rss_kib "$f") / 1024" | bc -l)"
done

# The results window's first opening in a game process (ouvre_resultats), each
# build's program on its own program folders, the sizes and builds alternating.
for _ in $(seq "$runs"); do
    for n in $comptes; do
        for cote in avant apres; do
            build=$avant
            [ "$cote" = apres ] && build=$apres
            "$build/bench/fenetres/ouvre_resultats" "$travail/$cote-$n" >>"$travail/resultats-$cote-$n.txt"
        done
    done
done
echo "== results window, first opening with the roster shown, $runs interleaved rounds, medians (ms)"
printf "%-12s %10s %10s\n" records avant apres
for n in $comptes; do
    printf "%-12s %10s %10s\n" "$n" "$(mediane ms "$travail/resultats-avant-$n.txt")" \
        "$(mediane ms "$travail/resultats-apres-$n.txt")"
done

echo "== in process (bench_fiches, offscreen), $rounds interleaved rounds, medians of the rounds (ms)"
for _ in $(seq "$rounds"); do
    for cote in avant apres; do
        build=$avant
        [ "$cote" = apres ] && build=$apres
        QT_QPA_PLATFORM=offscreen "$build/bench/fenetres/bench_fiches" --benchmark_format=csv \
            --benchmark_min_time=0.3 2>/dev/null | grep '^"BM_' >>"$travail/gb-$cote.csv"
    done
done
printf "%-32s %10s %10s %8s\n" benchmark avant apres ratio
for nom in $(awk -F, '!vu[$1]++ { print $1 }' "$travail/gb-apres.csv"); do
    a=$(grep -F "$nom," "$travail/gb-avant.csv" | cut -d, -f3 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    b=$(grep -F "$nom," "$travail/gb-apres.csv" | cut -d, -f3 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    printf "%-32s %10.2f %10.2f %8.2f\n" "$(echo "$nom" | tr -d '"')" "$a" "$b" "$(echo "$b / $a" | bc -l)"
done
