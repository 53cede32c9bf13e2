#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays the regression inputs of
# fuzz/regressions/, and fuzzes each target from its seed corpus in
# fuzz/corpus/ with its dictionary from fuzz/dict/:
#   bash scripts/fuzz.sh [seconds]          each target alone for a bounded
#                                           time (30 s unless given), as CI does
#   bash scripts/fuzz.sh --build            only builds the targets
#   bash scripts/fuzz.sh --long seconds [target...]
#                                           the long campaign: each target (or
#                                           those named) for that long, one
#                                           fuzzer a core sharing the corpus,
#                                           for docs/fuzzing.md
# Prints, for each target, the executions, executions per second, coverage
# (libFuzzer's cov: and ft:) and findings. A crash, a hang over 2 s or memory
# over 2 GB fails; what libFuzzer found is left in build-fuzz/findings/ to be
# added to fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=short
if [[ ${1:-} == --build ]]; then
    mode=build
    shift
elif [[ ${1:-} == --long ]]; then
    mode=long
    shift
fi
seconds=${1:-30}
shift || true
only=("$@")
build=build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
targets=(avireader:avi:avi numbertext:numbers: pictureloader:pictures:wmf metafile:metafile:wmf
    decoderreply:decoderreply:)

CC=clang CXX=clang++ cmake -S . -B "$build" -DPAUSA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_avireader fuzz_numbertext fuzz_pictureloader \
    fuzz_metafile fuzz_decoderreply
[[ $mode == build ]] && exit 0

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
rm -rf "$build/findings"
mkdir -p "$build/findings"
# One target: its regressions replayed, then fuzzed; what it found named.
# Fails where something was found.
fuzz_target() {
    local name seeds dictionary status=0
    IFS=: read -r name seeds dictionary <<<"$1"
    fuzzer=$build/fuzz/fuzz_$name
    regressions=fuzz/regressions/$name
    if [[ -d $regressions ]] && compgen -G "$regressions/*" >/dev/null; then
        echo "== replaying $regressions"
        "$fuzzer" -timeout=2 -rss_limit_mb=2048 "$regressions"/* >/dev/null 2>&1 || {
            echo "a regression input of $name fails again"
            status=1
        }
    fi
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    options=(-timeout=2 -rss_limit_mb=2048 -max_len=65536 -max_total_time="$seconds"
        -artifact_prefix="$build/findings/$name-")
    [[ -n $dictionary ]] && options+=(-dict="fuzz/dict/$dictionary.dict")
    log=$build/fuzz-$name.log
    echo "== fuzzing $name for ${seconds}s ($mode)"
    if [[ $mode == long ]]; then
        # One fuzzer a core, sharing the corpus; each writes fuzz-N.log,
        # which libFuzzer also copies into its own output once the job ends:
        # the executions are counted from the jobs' own logs, once each.
        rm -f fuzz-*.log
        "$fuzzer" "${options[@]}" -print_final_stats=1 -jobs="$(nproc)" -workers="$(nproc)" \
            "$corpus" "fuzz/corpus/$seeds" >"$log" 2>&1 || true
        runs=$(cat fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
            awk '{s += $1} END {print s + 0}')
        rm -f fuzz-*.log
        coverage=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*/\1/' |
            sort -t' ' -k2,2n | tail -n1 || true)
    else
        "$fuzzer" "${options[@]}" -print_final_stats=1 "$corpus" "fuzz/corpus/$seeds" >"$log" 2>&1 || true
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
        coverage=$(grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' "$log" | tail -n1 |
            sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*/\1/' || true)
    fi
    runs=${runs:-0}
    echo "$name: ${runs} executions in ${seconds} s, $((runs / seconds)) per second, ${coverage:-no coverage line}"
    grep -E '^==[0-9]+==ERROR|^SUMMARY|Test unit written' "$log" || true
    if compgen -G "$build/findings/$name-*" >/dev/null; then
        echo "findings for $name:" "$build"/findings/"$name"-*
        status=1
    else
        echo "findings for $name: none"
    fi
    return $status
}

status=0
chosen=()
for target in "${targets[@]}"; do
    if ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" ${target%%:*} "* ]]; then
        chosen+=("$target")
    fi
done
if [[ $mode == long ]]; then
    # Each campaign takes every core already.
    for target in "${chosen[@]}"; do fuzz_target "$target" || status=1; done
else
    # One fuzzer a core, each report printed whole, in the targets' order.
    pids=()
    for target in "${chosen[@]}"; do
        while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
        fuzz_target "$target" >"$build/report-${target%%:*}" 2>&1 &
        pids+=($!)
    done
    for i in "${!chosen[@]}"; do
        wait "${pids[$i]}" || status=1
        cat "$build/report-${chosen[$i]%%:*}"
    done
fi
exit $status
