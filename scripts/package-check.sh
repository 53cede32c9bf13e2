#!/usr/bin/env bash
# The Debian packages, built and judged as a distribution would:
#   bash scripts/package-check.sh           builds the packages, then checks them
#   bash scripts/package-check.sh --build   only builds them (the test command
#                                           builds while other stages wait)
#   bash scripts/package-check.sh --check   only checks what --build made
# The build takes the tracked files as they are in the work tree, into
# build-deb/, and runs dpkg-buildpackage there: the source package, the
# binary package and its debug symbols. DEB_BUILD_OPTIONS is passed on; by
# default the tests are neither built nor run there (nocheck), since the
# test command runs them over its own build.
# The checks: the desktop entries, the AppStream metadata (its newest
# release the changelog's) and the manual page; lintian on every package (any error or warning fails, what it says
# besides is shown); the hardening of every ELF file; the installed package's
# files and user units, none enabled; the installed program started
# offscreen; the package's own autopkgtest tests with the null runner. The
# package is removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
changes=$out/pausa_${version}_${arch}.changes
deb=$out/pausa_${version}_${arch}.deb
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

# The tracked files as they are in the work tree; outside a git work tree,
# everything but the build folders.
copy_sources() { # FOLDER
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z | tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$1"
    else
        tar --exclude='./build' --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -xf - -C "$1"
    fi
}

build_packages() {
    rm -rf "$out"
    mkdir -p "$out/pausa-$version"
    copy_sources "$out/pausa-$version"
    local started=$SECONDS
    if ! (cd "$out/pausa-$version" &&
        DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS-nocheck} parallel=$(nproc)" \
            dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
        echo "dpkg-buildpackage failed:"
        tail -n 40 "$out/build.log"
        return 1
    fi
    echo "dpkg-buildpackage built in $((SECONDS - started)) s:"
    (cd "$out" && sha256sum ./*.deb ./*.dsc ./*.tar.*)
}

check_metadata() {
    desktop-file-validate data/org.pausa.Pausa.desktop data/org.pausa.Pausa.autostart.desktop
    appstreamcli validate --no-net --pedantic data/org.pausa.Pausa.metainfo.xml
    # The newest release the metadata describes is the changelog's.
    local release
    release=$(grep -m1 -o '<release version="[^"]*"' data/org.pausa.Pausa.metainfo.xml | cut -d'"' -f2)
    [[ $release == "$version" ]] || {
        echo "the AppStream metadata's newest release is $release, the changelog's $version"
        return 1
    }
    # The manual page as the package has it: groff's warnings and man's own
    # check of the page as it will be read.
    local page warnings
    page=$(mktemp)
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/man/man1/pausa.1.gz | gzip -dc >"$page"
    grep -q "^\.TH PAUSA 1 [0-9-]* \"Pausa [0-9.]*\"" "$page" || {
        echo "the manual page's header is not filled in: $(head -n 1 "$page")"
        return 1
    }
    groff -ww -z -man "$page"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    rm -f "$page"
    if [[ -n $warnings ]]; then
        echo "the manual page has warnings:"
        echo "$warnings"
        return 1
    fi
}

# Each ELF file of the package: PIE, stack protector, fortified functions,
# read-only relocations, immediate binding, each of which must be there. A
# file that calls no function that can be fortified says "unknown" there,
# which is no fault; a shared library (the history's module) is position
# independent by its kind, and hardening-check says "no, regular shared
# library (ignored)" there. Stack clash protection and control-flow protection are
# shown as hardening-check finds them; Debian's flags for this release do
# not ask for them.
check_hardening() {
    local root failed=0 file
    root=$(mktemp -d)
    dpkg-deb -x "$deb" "$root"
    printf '%-32s %-4s %-6s %-8s %-6s %-9s %-12s %s\n' \
        file PIE stack fortify RELRO BIND_NOW "stack clash" "control flow"
    while IFS= read -r file; do
        { hardening-check "$file" || true; } | awk -F': ' -v name="${file#"$root"}" '
            /Position Independent Executable/ {pie = $2; if (pie ~ /regular shared library/) pie = "lib"}
            /Stack protected/ {stack = $2}
            /Fortify Source functions/ {fortify = $2}
            /Read-only relocations/ {relro = $2}
            /Immediate binding/ {now = $2}
            /Stack clash protection/ {clash = $2}
            /Control flow integrity/ {cf = $2}
            function first(text) { sub(/[ ,(].*/, "", text); return text }
            END {
                printf "%-32s %-4s %-6s %-8s %-6s %-9s %-12s %s\n", name, first(pie), first(stack),
                    first(fortify), first(relro), first(now), first(clash), first(cf)
                if (pie !~ /^(yes|lib)/ || stack !~ /^yes/ || relro !~ /^yes/ || now !~ /^yes/ || fortify ~ /^no/)
                    exit 1
            }' || failed=1
    done < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF" && echo "$1"' _ {} \; | sort)
    rm -rf "$root"
    if ((failed)); then
        echo "an ELF file of the package is not hardened"
        return 1
    fi
}

check_installed() {
    echo "Installing $deb"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "./$deb" >/dev/null
    local file
    if dpkg -L pausa | grep -E '^/usr/local(/|$)'; then
        echo "the package installs under /usr/local"
        return 1
    fi
    for file in /usr/bin/pausa /usr/lib/pausa/pausa /usr/lib/pausa/pausa-decoder /usr/lib/pausa/pausa-condition \
        /usr/lib/pausa/pausa.avi /usr/lib/systemd/user/pausa.service /usr/lib/systemd/user/pausa.timer \
        /usr/lib/systemd/user/pausa-retry.timer /usr/lib/systemd/user/pausa-postpone.timer /usr/share/applications/org.pausa.Pausa.desktop \
        /etc/xdg/autostart/org.pausa.Pausa.desktop /usr/share/metainfo/org.pausa.Pausa.metainfo.xml \
        /usr/share/icons/hicolor/scalable/apps/org.pausa.Pausa.svg \
        /usr/share/icons/hicolor/48x48/apps/org.pausa.Pausa.png /usr/share/man/man1/pausa.1.gz \
        /usr/share/doc/pausa/copyright /usr/share/doc/pausa/changelog.gz; do
        [[ -e $file ]] || {
            echo "missing after install: $file"
            return 1
        }
    done
    # The program's icon is built into it: in the program folder the
    # slideshow would take it for a picture.
    [[ ! -e /usr/lib/pausa/pausa.ico ]] || {
        echo "the icon is in the program folder"
        return 1
    }
    # Installed for every user, enabled for none.
    local unit state
    for unit in pausa.service pausa.timer pausa-retry.timer pausa-postpone.timer; do
        state=$(systemctl --global is-enabled "$unit" 2>&1 || true)
        [[ $state == disabled || $state == static ]] || {
            echo "$unit is $state for every user"
            return 1
        }
    done
    if find /etc/systemd/user -lname '*pausa*' 2>/dev/null | grep .; then
        echo "a link enables a unit of the package"
        return 1
    fi
    echo "The package's files are where they belong, its user units enabled for no one"

    local log config status=0
    log=$(mktemp)
    config=$(mktemp -d)
    XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen timeout 4 pausa >"$log" 2>&1 || status=$?
    rm -rf "$config"
    if ((status != 124)); then
        echo "the installed program ended early ($status):"
        cat "$log"
        return 1
    fi
    # Any report means a media file was not found or not read.
    if grep -E "error [0-9]+" "$log"; then
        echo "the installed program reported an error"
        return 1
    fi
    echo "The installed program started and found its media"
}

check_packages() {
    [[ -f $changes ]] || {
        echo "no packages in $out: build them first (--build)"
        return 1
    }
    check_metadata
    echo "lintian on $(basename "$changes"), its source and binary packages"
    lintian --fail-on error,warning --display-info --pedantic --display-experimental \
        --tag-display-limit 0 "$changes"
    echo "The hardening of each ELF file"
    check_hardening
    trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq pausa pausa-dbgsym >/dev/null 2>&1 || true' EXIT
    check_installed
    echo "autopkgtest with the null runner"
    rm -rf "$out/autopkgtest"
    if ! "${sudo_cmd[@]}" autopkgtest --output-dir "$out/autopkgtest" "$changes" -- null \
        >"$out/autopkgtest.log" 2>&1; then
        tail -n 60 "$out/autopkgtest.log"
        cat "$out/autopkgtest/summary" 2>/dev/null
        return 1
    fi
    cat "$out/autopkgtest/summary"
}

case ${1:-} in
--build) build_packages ;;
--check) check_packages ;;
*) build_packages && check_packages ;;
esac
