#!/usr/bin/env bash
# Runs the whole suite over a built tree: the offscreen tests (the sound test
# starts its own PulseAudio server with a null sink), the tests that need a
# real X server with a window manager under Xvfb and openbox, the desktop
# table, the formatting check, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the Debian packages built and checked, each fuzz
# target for a bounded time (PAUSA_FUZZ_SECONDS, 30 by default), and the
# benchmarks once.
set -euo pipefail
# This shell adopts whatever its tests leave behind when their parents end
# (a child subreaper, which an exec keeps), so that at the end it can tell
# whether anything of the run is still running.
if [[ -z ${PAUSA_TESTS_ADOPT:-} ]]; then
    export PAUSA_TESTS_ADOPT=1
    exec python3 -c 'import ctypes, os, sys
if ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
    sys.exit("cannot adopt the processes the tests leave: " + os.strerror(ctypes.get_errno()))
os.execvp("bash", ["bash"] + sys.argv[1:])' "$0" "$@"
fi
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
# What failed, said again at the very end, where a reader of the log looks.
failures=$(mktemp)
failed() { # [WHAT]: this stage failed
    status=1
    echo "${1:-$stage_name}" >>"$failures"
}
# Each stage's time, printed at the end.
stage_times=()
stage_started=$SECONDS
stage_name=
stage() { # NAME: the next stage begins
    [[ -n $stage_name ]] && stage_times+=("$(printf '%5d s  %s' $((SECONDS - stage_started)) "$stage_name")")
    stage_name=$1
    stage_started=$SECONDS
    echo "$1"
}
# libfaketime through the tests' wrapper (tests/support/bin), the C++ tests'
# too.
export PATH="$PWD/tests/support/bin:$PATH"
# No test keeps its history of breaks where the user's is.
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
trap 'rm -rf "$XDG_STATE_HOME" "$failures"' EXIT

# The Debian packages' build and the sanitizer and fuzzing builds take the
# processor while the stages below leave it idle, waiting on windows,
# servers and clocks; at the lowest priority, so that what those stages time
# is their own. The sanitizer build comes first: the packages' build, with
# full debugging information, writes far more to the disk, which the desktop
# table's timings bear less well; it comes once that table is nearly over.
# Each stage that needs a build waits for it, and the benchmarks come last,
# once every build is over.
build_logs=$(mktemp -d)
build_in_background() { # WHAT SCRIPT: one build, its time and its outcome kept
    local started=$SECONDS
    nice -n 19 bash "$2" --build >"$build_logs/$1" 2>&1 || echo "$1" >>"$build_logs/failed"
    printf '%5d s  (the %s build, beside the stages)\n' $((SECONDS - started)) "$1" >>"$build_logs/times"
}
report_failed_build() { # WHAT
    if grep -qx "$1" "$build_logs/failed" 2>/dev/null; then
        echo "The $1 build failed:"
        tail -n 40 "$build_logs/$1"
        failed "the $1 build"
    fi
}
(
    build_in_background sanitize scripts/sanitize.sh
    touch "$build_logs/sanitize-done"
    build_in_background package scripts/package-check.sh
    touch "$build_logs/package-done"
    build_in_background fuzz scripts/fuzz.sh
) &
builds=$!
wait_for_build() { # WHAT: until its build is over
    while [[ ! -e $build_logs/$1-done ]]; do sleep 1; done
}

# Every test gets its own settings folder from ctest; none touches the user's.
stage "Running the offscreen tests"
ctest --test-dir "$build" --output-on-failure -LE "x11|desktop" -j"$(nproc)" || failed

stage "Running the tests under X"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    ctest --test-dir "$1" --output-on-failure -L x11
    result=$?
    kill $wm 2>/dev/null
    exit $result' _ "$build" || failed

# The real program on each desktop, and the picture tests that start an X
# server of their own: two at a time (i3's, sway's and the schedule table alone).
stage "Running the desktop table"
desktop_log=$(mktemp)
ctest --test-dir "$build" --output-on-failure -L desktop -j2 -V >"$desktop_log" 2>&1 || failed
# The table: desktop, layout, check, what it measured.
grep -E "^[0-9]+: (PASS|FAIL|INFO) \|" "$desktop_log" | sed -E 's/^[0-9]+: //' || true
# Its failed checks, each with what the program was doing then, for the end.
grep -E "^[0-9]+: FAIL \||^[0-9]+: INFO \| .* \| (visible windows|the program) \|" "$desktop_log" |
    sed -E 's/^[0-9]+: /  /' >>"$failures" || true
grep -E "tests passed|tests failed|\*\*\*|Not Run|Skipped" "$desktop_log" || true
rm -f "$desktop_log"

stage "Checking the formatting"
if ! find src tests tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror; then
    echo "Formatting differs from .clang-format (run clang-format -i on the files above)"
    failed
fi

# The sanitizer suite as soon as its build is over, beside the packages'
# build, as the offscreen suite ran beside its own.
stage "Running the suite under the sanitizers"
wait_for_build sanitize
report_failed_build sanitize
# Built beside the stages above: its build's lines say nothing new.
quiet_build() { grep -vE '^\[ *[0-9]+%\] (Built target|Automatic MOC)' || true; }
if ! grep -qx sanitize "$build_logs/failed" 2>/dev/null; then
    bash scripts/sanitize.sh 2>&1 | quiet_build || failed
fi

stage "Checking the Debian packages"
wait_for_build package
report_failed_build package
cat "$build_logs/package"
if ! grep -qx package "$build_logs/failed" 2>/dev/null; then
    bash scripts/package-check.sh --check || failed
fi

stage "Waiting for the fuzzing build"
wait "$builds" || true
report_failed_build fuzz
fuzz_built=true
grep -qx fuzz "$build_logs/failed" 2>/dev/null && fuzz_built=false
background_times=$(cat "$build_logs/times" 2>/dev/null || true)
rm -rf "$build_logs"

stage "Fuzzing"
if $fuzz_built; then
    bash scripts/fuzz.sh "${PAUSA_FUZZ_SECONDS:-30}" 2>&1 | quiet_build || failed
fi

# Last, with nothing else running.
stage "Running the benchmarks once, briefly"
bash scripts/bench.sh --quick "$build" || failed

stage "Looking for what the tests left running"
# Orphans of the run are this shell's children now; its own subshells
# (those of the lines below) carry its command line and are left out.
own=$(tr '\0' ' ' </proc/$$/cmdline)
orphans() { # those still running: an ended one waits only to be reaped
    ps --ppid $$ -o pid=,stat=,args= | awk -v own="${own% }" '
        $2 !~ /^Z/ {p = $1; $1 = $2 = ""; sub(/^ +/, ""); if ($0 != own) print p, $0}'
}
left=$(orphans)
if [[ -n $left ]]; then
    echo "The tests left these running; they are ended now:"
    echo "$left"
    # What they started in turn is adopted as they end.
    for _ in 1 2 3 4 5; do
        pids=$(orphans | awk '{print $1}')
        [[ -z $pids ]] && break
        kill -KILL $pids 2>/dev/null || true
        sleep 0.5
    done
    status=1
fi
# libfaketime's wrapper removes its shared memory only when its program
# ends by itself; a test that ends the wrapper leaves it (harmless to the
# next, tests/support/bin/faketime clears it first). Those of wrappers no
# longer running are removed.
stale=0
for file in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
    [[ -O $file ]] || continue
    kill -0 "${file##*_}" 2>/dev/null && continue
    rm -f "$file" && stale=$((stale + 1))
done
((stale == 0)) || echo "Removed $stale files of libfaketime's wrappers that were ended"
stage ""
printf '%s\n' "Time of each stage:" "${stage_times[@]}" "$background_times"
if ((status == 0)); then
    echo "All test stages passed"
else
    echo "Some test stage FAILED:"
    head -n 60 "$failures"
fi
exit $status
