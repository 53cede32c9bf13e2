#!/usr/bin/env bash
# Runs the whole suite over a built tree: the offscreen tests (the sound test
# starts its own PulseAudio server with a null sink), the tests that need a
# real X server with a window manager under Xvfb and openbox, the formatting
# check, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time (PAUSA_FUZZ_SECONDS, 30 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
# No test keeps its history of breaks where the user's is.
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
trap 'rm -rf "$XDG_STATE_HOME"' EXIT

# Every test gets its own settings folder from ctest; none touches the user's.
ctest --test-dir "$build" --output-on-failure -LE "x11|desktop" -j"$(nproc)" || status=1

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    ctest --test-dir "$1" --output-on-failure -L x11
    result=$?
    kill $wm 2>/dev/null
    exit $result' _ "$build" || status=1

# The real program on each desktop; every test starts its own X server or
# Wayland session, one at a time.
echo "Running the desktop table"
desktop_log=$(mktemp)
ctest --test-dir "$build" --output-on-failure -L desktop -V >"$desktop_log" 2>&1 || status=1
# The table: desktop, layout, check, what it measured.
grep -E "^[0-9]+: (PASS|FAIL|INFO) \|" "$desktop_log" | sed -E 's/^[0-9]+: //' || true
grep -E "tests passed|tests failed|\*\*\*|Not Run|Skipped" "$desktop_log" || true
rm -f "$desktop_log"

echo "Checking the formatting"
if ! find src tests tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror; then
    echo "Formatting differs from .clang-format (run clang-format -i on the files above)"
    status=1
fi
echo "Checking the package"
bash scripts/package-check.sh "$build" || status=1

echo "Running the benchmarks once, briefly"
bash scripts/bench.sh --quick "$build" || status=1

echo "Running the suite under the sanitizers"
bash scripts/sanitize.sh || status=1

echo "Fuzzing"
bash scripts/fuzz.sh "${PAUSA_FUZZ_SECONDS:-30}" || status=1

if ((status == 0)); then echo "All test stages passed"; else echo "Some test stage FAILED"; fi
exit $status
