#!/usr/bin/env bash
# Builds in Release and measures Pausa side by side with a bare Qt window
# with one button, and its animation beside the same clip played by Qt's
# QMovie, under Xvfb, then prints one table and writes it to
# docs/benchmarks.md.
#   bash scripts/bench.sh          the full run (about ten minutes)
#   bash scripts/bench.sh --quick [BUILD]  runs everything once, briefly, over
#                                   a build tree of any type (the test run's)
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
build=build-release
if [[ ${1:-} == --quick ]]; then
    quick=true
    build=${2:-$build}
fi
if [[ $build == build-release ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPAUSA_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target pausa barewindow moviewindow mapwatch bench_media historywriter >/dev/null

runs=11 settle=10 cpu_seconds=30 cpu_rounds=3 min_time=2
if $quick; then runs=1 settle=1 cpu_seconds=1 cpu_rounds=1 min_time=0.01; fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A display without a window manager (windows map straight away) and a
# sound server with a null sink, as on a desktop.
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm \
    --load="module-null-sink sink_name=bench_null" --load=module-native-protocol-unix >/dev/null 2>&1 &
sleep 1.5

pausa=$build/bin/pausa
bare=$build/bench/barewindow
movie=$build/bench/moviewindow
clip_gif=$build/bench/clip.gif

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
start_ms() { # NAME COMMAND...: time to the first mapped window, the program then ended
    local line
    line=$("$build/bench/mapwatch" "$@")
    kill "${line#* }" 2>/dev/null || true
    wait "${line#* }" 2>/dev/null || true
    echo "${line% *}"
}
pss_kb() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
# Processor time in nanoseconds, summed over the program's threads: the
# scheduler's own count, where the clock ticks of /proc/PID/stat would
# measure a third of a percent in steps of a thirtieth.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%.0f\n", s}'; }

# 1. Start to the first mapped window, and 2. proportional memory some
# seconds after start: each program started on its own (two at once would
# split their shared libraries' pages between them), alternating.
: >"$work/start-bare" && : >"$work/start-pausa" && : >"$work/pss-bare" && : >"$work/pss-pausa"
: >"$work/start-german" && : >"$work/pss-german"
for ((i = 0; i < runs; i++)); do
    start_ms Bare "$bare" >>"$work/start-bare"
    start_ms Pausa env LANG=C "$pausa" >>"$work/start-pausa"
    start_ms Pausa env LANG=de_DE.UTF-8 "$pausa" >>"$work/start-german"
done
for ((i = 0; i < runs; i++)); do
    "$bare" & pid=$!
    sleep "$settle"; pss_kb $pid >>"$work/pss-bare"; kill $pid; wait $pid 2>/dev/null || true
    LANG=C "$pausa" 2>/dev/null & pid=$!
    sleep "$settle"; pss_kb $pid >>"$work/pss-pausa"; kill $pid; wait $pid 2>/dev/null || true
    LANG=de_DE.UTF-8 "$pausa" 2>/dev/null & pid=$!
    sleep "$settle"; pss_kb $pid >>"$work/pss-german"; kill $pid; wait $pid 2>/dev/null || true
done
# 1c. The Breaks window (no user manager here: it reads none) with a history
# of one record, and with some 5 000 records, a year's worth, all in this
# week so that the week's table counts every one of them.
mkdir -p "$work/state-one" "$work/state-year"
year=$((runs == 1 ? 500 : 5000))
"$build/tests/historywriter" "$work/state-one/pausa/history.sqlite" 1 bench 2>/dev/null
"$build/tests/historywriter" "$work/state-year/pausa/history.sqlite" "$year" bench 2>/dev/null
: >"$work/start-breaks" && : >"$work/start-breaks-year" && : >"$work/start-bare-text"
: >"$work/start-short"
for ((i = 0; i < runs; i++)); do
    start_ms "Short Break" env LANG=C XDG_STATE_HOME="$work/state-one" "$pausa" --short >>"$work/start-short"
    start_ms Bare "$bare" --sized-by-text >>"$work/start-bare-text"
    start_ms Breaks env LANG=C XDG_STATE_HOME="$work/state-one" "$pausa" --breaks >>"$work/start-breaks"
    start_ms Breaks env LANG=C XDG_STATE_HOME="$work/state-year" "$pausa" --breaks >>"$work/start-breaks-year"
done
start_breaks=$(median <"$work/start-breaks")
start_breaks_year=$(median <"$work/start-breaks-year")
start_bare_text=$(median <"$work/start-bare-text")
start_short=$(median <"$work/start-short")
start_bare=$(median <"$work/start-bare")
start_pausa=$(median <"$work/start-pausa")
pss_bare=$(median <"$work/pss-bare")
pss_pausa=$(median <"$work/pss-pausa")
start_german=$(median <"$work/start-german")
pss_german=$(median <"$work/pss-german")

# 3. Processor time while the clip loops, beside the same clip in QMovie,
# under a window manager as on a desktop: alternating, one program at a
# time, the median of the rounds. Then Pausa once the period is over (the
# clock sped up 120 times: the period ends after five seconds).
openbox >/dev/null 2>&1 & wm=$!
sleep 1
cpu_percent() { # PID: its share of one core over cpu_seconds
    local t0 t1
    t0=$(cpu_ns "$1"); sleep "$cpu_seconds"; t1=$(cpu_ns "$1")
    awk -v d=$((t1 - t0)) -v s="$cpu_seconds" 'BEGIN {printf "%.3f\n", 100 * d / 1e9 / s}'
}
: >"$work/cpu-pausa" && : >"$work/cpu-movie"
for ((i = 0; i < cpu_rounds; i++)); do
    "$pausa" 2>/dev/null & pid=$!
    sleep 2; cpu_percent $pid >>"$work/cpu-pausa"; kill $pid; wait $pid 2>/dev/null || true
    "$movie" "$clip_gif" & pid=$!
    sleep 2; cpu_percent $pid >>"$work/cpu-movie"; kill $pid; wait $pid 2>/dev/null || true
done
cpu_loop=$(median <"$work/cpu-pausa")
cpu_movie=$(median <"$work/cpu-movie")
# The clock sped up as the tests speed it up (tests/support/bin/faketime).
tests/support/bin/faketime -f "+0 x120" "$pausa" 2>/dev/null & faked=$!
sleep 6
# faketime runs the program as its child: measure the program, not faketime.
over_pid=$(pgrep -P $faked -f "$pausa" || echo $faked)
cpu_over=$(cpu_percent $over_pid)
kill $over_pid $faked 2>/dev/null || true
# 3c. A short break, its seconds counting down (two minutes of them).
mkdir -p "$work/config-short/Pausa"
printf '[Short]\nSeconds=120\n' >"$work/config-short/Pausa/Pausa.ini"
XDG_CONFIG_HOME="$work/config-short" XDG_STATE_HOME="$work/state-one" "$pausa" --short 2>/dev/null & pid=$!
sleep 2; cpu_short=$(cpu_percent $pid); kill $pid; wait $pid 2>/dev/null || true
kill $wm

# 7. Peak resident memory of a whole default period, sped up.
/usr/bin/time -f "%M" -o "$work/peak" faketime -f "+0 x120" "$pausa" 2>/dev/null & timed=$!
sleep 6
pkill -TERM -f "^$pausa\$" || true
wait $timed 2>/dev/null || true
peak_kb=$(tail -1 "$work/peak")

# 4-6. In-process figures.
# (Two runs: the CSV report wants the same counters in every row.)
"$build/bench/bench_media" --benchmark_min_time="$min_time" --benchmark_format=csv \
    --benchmark_filter='^(QtReaderAlone|ComicStep|ComicStepDecodedAhead|ComicStepDefaultPictures|DefaultPicturesInProcess|ComicStepJpeg12MP|ComicStepHeic12MP|ComicStepAdobeRgb|ComicStepTurned|ColourConversion24MP|FileListOf20000|ClipFrame320x240)' 2>/dev/null >"$work/media.csv"
"$build/bench/bench_media" --benchmark_format=csv --benchmark_filter=ClipMemory 2>/dev/null >"$work/memory.csv"
"$build/bench/bench_media" --benchmark_format=csv --benchmark_filter=ClipPause 2>/dev/null >"$work/pause.csv"
"$build/bench/bench_media" --benchmark_format=csv --benchmark_filter=ComicMemoryAhead 2>/dev/null >"$work/ahead.csv"
figure() { awk -F, -v name="\"$1" 'index($1, name) == 1 {print $'"$2"'}' "$work/media.csv"; }
reader_ms=$(figure QtReaderAlone 3)
comic_ms=$(figure 'ComicStep"' 3)
ahead_ms=$(figure ComicStepDecodedAhead 3)
default_ms=$(figure ComicStepDefaultPictures 3)
inprocess_ms=$(figure DefaultPicturesInProcess 3)
jpeg12_ms=$(figure ComicStepJpeg12MP 3)
heic12_ms=$(figure ComicStepHeic12MP 3)
adobe_ms=$(figure ComicStepAdobeRgb 3)
turned_ms=$(figure ComicStepTurned 3)
conversion_ms=$(figure ColourConversion24MP 3)
list_ms=$(figure FileListOf20000 3)
frame_us=$(figure ClipFrame320x240 3)
pause_of() { awk -F, -v which="$1" '$1 ~ /^name/ {for (i = 1; i <= NF; i++) if ($i ~ /longest_pause_ms/) c = i}
                    $1 ~ "ClipPause.*" which {printf "%.0f\n", $c}' "$work/pause.csv"; }
counter() { # FILE NAME: a counter of the one benchmark in that CSV
    awk -F, -v name="$2" '$1 ~ /^name/ {for (i = 1; i <= NF; i++) if ($i ~ name) c = i}
                          $1 !~ /^name/ && c {printf "%.0f\n", $c}' "$1"; }
held_kb=$(counter "$work/ahead.csv" held_kb)
shown_kb=$(counter "$work/ahead.csv" picture_kb)
pause_ms=$(pause_of photo32)
pause12_ms=$(pause_of photo12)
drift_kb=$(awk -F, '$1 ~ /^name/ {for (i = 1; i <= NF; i++) if ($i ~ /rss_drift_kb/) c = i}
                    $1 ~ /ClipMemory/ {print $c}' "$work/memory.csv")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
check() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t) ? "met" : "MISSED"}'; }
baseline=docs/bench-peak-baseline.txt
if [[ -f $baseline ]]; then
    stored=$(cat "$baseline")
    guard=$(awk -v p="$peak_kb" -v s="$stored" 'BEGIN {print (p <= s * 1.1) ? "met (stored " s " KB)" : "MISSED: over stored " s " KB + 10 %"}')
else
    guard="first figure, stored"
    $quick || echo "$peak_kb" >"$baseline"
fi

table=$(cat <<TABLE
| # | Figure | Pausa | Bare Qt window | Ratio | Target | |
|---|---|---|---|---|---|---|
| 1 | start to first mapped window, each alone (LANG=C, median of $runs) | ${start_pausa} ms | ${start_bare} ms | $(ratio "$start_pausa" "$start_bare") | ≤ 1.15× | $(check "$(ratio "$start_pausa" "$start_bare")" 1.15) |
| 1b | the same in German (LANG=de_DE.UTF-8, its translation loaded) | ${start_german} ms | ${start_bare} ms | $(ratio "$start_german" "$start_bare") | ≤ 1.15× | $(check "$(ratio "$start_german" "$start_bare")" 1.15) |
| 1c | \`pausa --breaks\` to its first mapped window, one record in the history | ${start_breaks} ms | ${start_bare} ms | $(ratio "$start_breaks" "$start_bare") | ≤ 1.3× | $(check "$(ratio "$start_breaks" "$start_bare")" 1.3) |
| 1f | \`pausa --short\` to its first mapped window | ${start_short} ms | ${start_bare} ms | $(ratio "$start_short" "$start_bare") | ≤ 1.15× | $(check "$(ratio "$start_short" "$start_bare")" 1.15) |
| 1d | the same with ${year} records in the history | ${start_breaks_year} ms | one record: ${start_breaks} ms | $(ratio "$start_breaks_year" "$start_breaks") | ≤ 1.05× | $(check "$(ratio "$start_breaks_year" "$start_breaks")" 1.05) |
| 1e | the same with ${year} records, beside the bare window sized by its text (its fonts set up before it maps, as in any window laid out by its texts) | ${start_breaks_year} ms | ${start_bare_text} ms | $(ratio "$start_breaks_year" "$start_bare_text") | ≤ 1.3× | $(check "$(ratio "$start_breaks_year" "$start_bare_text")" 1.3) |
| 2 | proportional memory (PSS) ${settle} s after start, each alone (median of $runs) | ${pss_pausa} KB | ${pss_bare} KB | $(ratio "$pss_pausa" "$pss_bare") | ≤ 1.2× | $(check "$(ratio "$pss_pausa" "$pss_bare")" 1.2) |
| 2b | the same in German | ${pss_german} KB | ${pss_bare} KB | $(ratio "$pss_german" "$pss_bare") | ≤ 1.2× | $(check "$(ratio "$pss_german" "$pss_bare")" 1.2) |
| 3a | processor while the clip loops, under openbox (median of $cpu_rounds × ${cpu_seconds} s) | ${cpu_loop} % | QMovie: ${cpu_movie} % | $(ratio "$cpu_loop" "$cpu_movie") | ≤ 0.6× and ≤ 0.25 % | $(awk -v r="$(ratio "$cpu_loop" "$cpu_movie")" -v c="$cpu_loop" 'BEGIN {print (r <= 0.6 && c <= 0.25) ? "met" : "MISSED"}') |
| 3c | processor during a short break, under openbox (${cpu_seconds} s) | ${cpu_short} % | the rest window: ${cpu_loop} % | $(ratio "$cpu_short" "$cpu_loop") | < 1× | $(awk -v a="$cpu_short" -v b="$cpu_loop" 'BEGIN {print (a < b) ? "met" : "MISSED"}') |
| 3b | processor once the period is over (${cpu_seconds} s) | ${cpu_over} % | | | ≤ 0.05 % | $(check "$cpu_over" 0.05) |
| 4 | one comic step on a 24-megapixel JPEG, to the picture shown (decoded in its own process) | ${comic_ms} ms | Qt's reader alone: ${reader_ms} ms | $(ratio "$comic_ms" "$reader_ms") | ≤ 2× | $(check "$(ratio "$comic_ms" "$reader_ms")" 2) |
| 4i | the same 24-megapixel step as in use, the photo decoded while the one before showed | ${ahead_ms} ms | | | ≤ 20 ms | $(check "$ahead_ms" 20) |
| 4j | memory the picture decoded ahead holds, two 32-megapixel photos in the folder | ${held_kb} KB | the picture shown: ${shown_kb} KB | $(ratio "$held_kb" "$shown_kb") | ≤ 1.1× | $(check "$(ratio "$held_kb" "$shown_kb")" 1.1) |
| 4b | one comic step on the default pictures, to the picture shown (decoded ahead) | ${default_ms} ms | loaded in process: ${inprocess_ms} ms | $(awk -v a="$default_ms" -v b="$inprocess_ms" 'BEGIN {printf "+%.1f ms", a - b}') | ≤ +20 ms | $(check "$(awk -v a="$default_ms" -v b="$inprocess_ms" 'BEGIN {print a - b}')" 20) |
| 4g | one comic step on a 12-megapixel HEIC photo (fitted to the screen) | ${heic12_ms} ms | the same photo as JPEG: ${jpeg12_ms} ms | $(ratio "$heic12_ms" "$jpeg12_ms") | | |
| 4d | the same 24-megapixel step, the photo in Adobe RGB (converted to sRGB) | ${adobe_ms} ms | step without a profile: ${comic_ms} ms | $(ratio "$adobe_ms" "$comic_ms") | | |
| 4e | the same 24-megapixel step, the photo stored sideways (turned upright) | ${turned_ms} ms | step stored upright: ${comic_ms} ms | $(ratio "$turned_ms" "$comic_ms") | | |
| 4f | converting 24 megapixels from Adobe RGB to sRGB alone, in process | ${conversion_ms} ms | | | | |
| 4c | the longest pause of the clip while the comic window loads a 32-megapixel photo and decodes the next ahead | ${pause_ms} ms | | | ≤ 250 ms | $(check "$pause_ms" 250) |
| 4h | the same with a 12-megapixel phone photo | ${pause12_ms} ms | | | ≤ 250 ms | $(check "$pause12_ms" 250) |
| 5 | filling the file list from 20 000 files | ${list_ms} ms | | | ≤ 50 ms | $(check "$list_ms" 50) |
| 6a | decoding one 320 × 240 RLE8 frame | ${frame_us} µs | | | ≤ 1000 µs | $(check "$frame_us" 1000) |
| 6b | resident memory drift over 100 000 frames | ${drift_kb} KB | | | < 1024 KB | $(check "$drift_kb" 1023) |
| 7 | peak resident memory of a whole period | ${peak_kb} KB | | | ≤ stored + 10 % | $guard |
TABLE
)
cpu_round_list="Processor rounds, in the order run: Pausa $(paste -sd' ' "$work/cpu-pausa" | sed 's/ / %, /g') %; QMovie $(paste -sd' ' "$work/cpu-movie" | sed 's/ / %, /g') %."
echo "$table"
echo "$cpu_round_list"
if ! $quick; then
    {
        echo "# Benchmarks"
        echo
        echo "Measured with \`bash scripts/bench.sh\` (Release build, Xvfb, openbox for the"
        echo "processor figures, a PulseAudio null sink) on $(nproc) cores, $(date -u +%Y-%m-%d)."
        echo
        echo "$table"
        echo
        echo "$cpu_round_list"
    } >docs/benchmarks.md
fi
