#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own folder and runs each one for
# SECONDS on a copy of its seed corpus (so that a run adds nothing to fuzz/corpus/).
#   bash fuzz/run.sh SECONDS
# Prints the executions and the time of every target; exits non-zero when a target
# crashed, broke a property, hung or ran out of memory. The input that did it is
# kept in the build folder's fuzz-crashes/.
set -euo pipefail

cd "$(dirname "$0")/.."
seconds=${1:?usage: bash fuzz/run.sh SECONDS}
build_dir=${ZAPELO_FUZZ_BUILD_DIR:-build-fuzz}
targets=(decrypte lit_cle lit_fichier_code extrait_script plateau)

mkdir -p "$build_dir"
cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZAPELO_BUILD_FUZZ=ON -DZAPELO_BUILD_TESTS=OFF >"$build_dir/configure.log" 2>&1 ||
    { cat "$build_dir/configure.log"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes="$PWD/$build_dir/fuzz-crashes"
mkdir -p "$crashes"

failed=()
printf '\n%-18s %12s %9s %10s %s\n' target executions seconds exec/s outcome
for t in "${targets[@]}"; do
    mkdir -p "$work/$t"
    cp -r "fuzz/corpus/$t/." "$work/$t/"
    start=$(date +%s.%N)
    status=0
    # -timeout: one input taking longer than 10 s is a hang; the run stops at the
    # first failure. Records longer than 1 MiB are foreign, so 4 KiB inputs suffice.
    "$build_dir/fuzz/fuzz_$t" "$work/$t" -max_total_time="$seconds" -timeout=10 \
        -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$crashes/$t-" >"$work/$t.log" 2>&1 || status=$?
    end=$(date +%s.%N)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$t.log" | tail -1)
    outcome=ok
    if [ "$status" -ne 0 ]; then
        outcome="FAILED (exit $status)"
        failed+=("$t")
        cp "$work/$t.log" "$crashes/$t.log"
    fi
    printf '%-18s %12s %9.1f %10s %s\n' "fuzz_$t" "${runs:-?}" "$(awk "BEGIN { print $end - $start }")" \
        "${rate:-?}" "$outcome"
done

if [ ${#failed[@]} -gt 0 ]; then
    for t in "${failed[@]}"; do
        echo
        echo "---- fuzz_$t: last lines of its log ($crashes/$t.log)"
        tail -40 "$crashes/$t.log"
    done
    echo "fuzzing found a fault in: ${failed[*]}; inputs in $crashes/" >&2
    exit 1
fi
