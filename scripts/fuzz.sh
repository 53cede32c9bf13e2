#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays the regression inputs, and fuzzes each
# target for a bounded time (60 s each unless given):
#   bash scripts/fuzz.sh [seconds]
# A crash, a hang over 2 s or memory over 2 GB fails; what libFuzzer found is
# left in build-fuzz/findings/ to be added to fuzz/regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CC=clang CXX=clang++ cmake -S . -B "$build" -DPAUSA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_avireader fuzz_numbertext fuzz_pictureloader mediagen

# Seeds: the default media, made by the project's own generator.
seeds=$build/seeds
rm -rf "$seeds" && mkdir -p "$seeds"/{avi,pictures,numbers}
"$build/generators/mediagen" "$seeds/media" >/dev/null
cp "$seeds"/media/*.avi "$seeds/avi/"
cp "$seeds"/media/comic* "$seeds"/media/pausa.ico "$seeds/pictures/"
printf '%s' 10 > "$seeds/numbers/1"; printf '%s' ' -2147483648 ' > "$seeds/numbers/2"; printf '%s' '+7' > "$seeds/numbers/3"

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings"
status=0
for target in avireader:avi pictureloader:pictures numbertext:numbers; do
    name=${target%%:*}
    corpus=${target##*:}
    regressions=fuzz/regressions/$name
    if [[ -d $regressions ]] && compgen -G "$regressions/*" >/dev/null; then
        echo "== replaying $regressions"
        "$build/fuzz/fuzz_$name" -timeout=2 -rss_limit_mb=2048 "$regressions"/* || status=1
    fi
    echo "== fuzzing $name for ${seconds}s"
    mkdir -p "$build/corpus/$name"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
        "$build/corpus/$name" "$seeds/$corpus" 2>&1 | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)" || true
    if compgen -G "$build/findings/$name-*" >/dev/null; then
        echo "findings for $name:" "$build"/findings/"$name"-*
        status=1
    fi
done
exit $status
