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
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=${PAUSA_BUILD_TYPE:-RelWithDebInfo}
cmake --build "$build" -j"$(nproc)"
echo "Built in $((SECONDS - started)) s"

if [[ $what == run ]]; then
    exec "$build/bin/pausa"
fi
exec bash scripts/run-tests.sh "$build"
