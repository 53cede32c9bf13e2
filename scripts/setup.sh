#!/usr/bin/env bash
# The two set-up commands of the README:
#   bash scripts/setup.sh run    installs what is missing, builds, starts Pausa
#   bash scripts/setup.sh test   installs what is missing, builds, runs every test
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-}
case "$what" in
run | test) ;;
*)
    echo "usage: bash scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh
build=${PAUSA_BUILD_DIR:-build}
started=$SECONDS
# One compilation a library (a unity build) and line tables for the
# debugger rather than full debugging information: the build takes 218 s
# here rather than 365 s, and a backtrace still has its files and lines.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=${PAUSA_BUILD_TYPE:-RelWithDebInfo} \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON
cmake --build "$build" -j"$(nproc)"
echo "Built in $((SECONDS - started)) s"

if [[ $what == run ]]; then
    exec "$build/bin/pausa"
fi
exec bash scripts/run-tests.sh "$build"
