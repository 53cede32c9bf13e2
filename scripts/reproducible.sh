#!/usr/bin/env bash
# Builds the binary packages twice with Debian's reprotest and compares them
# byte for byte. The second build runs in another folder, with another home,
# path, locale, time zone, umask, number of processors and kernel name, on
# another day (faketime); diffoscope explains any difference. Both builds are
# made without their tests, a few minutes each; the results, the packages of
# each build among them, are kept in build-repro/results.
#   bash scripts/reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-repro
version=$(dpkg-parsechangelog -S Version)
rm -rf "$out"
mkdir -p "$out/pausa-$version"
source <(sed -n '/^copy_sources()/,/^}/p' scripts/package-check.sh)
copy_sources "$out/pausa-$version"
cd "$out"
# Not varied: the user and group (there is one user here), the host and
# domain names (they need a new namespace), the order of files in folders
# (it needs a FUSE file system).
DEB_BUILD_OPTIONS=nocheck reprotest --min-cpus "$(nproc)" \
    --vary=-user_group,-domain_host,-fileordering,+time \
    --store-dir=results "pausa-$version" -- null
echo "Both builds' packages:"
(cd results && find . -name '*.deb' -exec sha256sum {} + | sort -k2)
