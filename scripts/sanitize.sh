#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the offscreen suite there.
#   bash scripts/sanitize.sh            builds, then runs the suite
#   bash scripts/sanitize.sh --build    only builds (the test command builds
#                                       while other stages wait on windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The benchmarks are not run here: not built either. Line tables alone for
# the debugger: the reports keep their files and lines, the build is quicker;
# quicker still as one compilation a library (a unity build).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPAUSA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
[[ ${1:-} == --build ]] && exit 0
# Leaks are checked against the suppressions of libraries we do not own.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -LE "x11|desktop" -j"$(nproc)"
