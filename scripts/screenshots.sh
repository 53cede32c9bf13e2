#!/usr/bin/env bash
# Runs a whole default rest period of the built program for real, under Xvfb
# with openbox, with the clock sped up 120 times by libfaketime (a minute
# passes in half a second), and takes screenshots of its phases:
#   docs/screenshots/1-start.png    the rest window at the start
#   docs/screenshots/2-comic.png    the comic phase: rest window in the corner
#   docs/screenshots/3-over.png     the end: "Pausa Is Over!" centred
#   docs/screenshots/4-options.png  the options dialog
# Then closes the window and checks that the program ends cleanly.
#   bash scripts/screenshots.sh [BUILD] LANGUAGE...   instead, the rest window
# and the options dialog in each language given as a locale (de_DE, ja_JP,
# ar_EG): docs/screenshots/<language>-1-start.png and <language>-4-options.png
#   bash scripts/screenshots.sh styles [BUILD]   instead, the two windows in
# the dark, higher-contrast and dark higher-contrast styles, as a portal asks
# for them: docs/screenshots/<style>-1-start.png and <style>-4-options.png
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
if [[ ${1:-} == styles ]]; then
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        openbox >/dev/null 2>&1 &
        sleep 1
        bash tests/appearance/appearance_x11.sh "$1" "$2"
    ' _ "${2:-build}" "$out"
    exit 0
fi
build=${1:-build}

if (($# > 1)); then
    shift
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        set -euo pipefail
        build=$1 out=$2
        shift 2
        openbox >/dev/null 2>&1 &
        sleep 1
        config=$(mktemp -d)
        for locale in "$@"; do
            language=${locale%%_*}
            LANG=$locale.UTF-8 XDG_CONFIG_HOME=$config "$build/bin/pausa" 2>/dev/null &
            pausa=$!
            sleep 1.5; import -window root "$out/$language-1-start.png"
            xdotool key --clearmodifiers space
            sleep 0.7; import -window root "$out/$language-4-options.png"
            xdotool key Escape
            sleep 0.3
            wmctrl -c Pausa
            wait $pausa
        done
    ' _ "$build" "$out" "$@"
    exit 0
fi

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    build=$1 out=$2
    openbox >/dev/null 2>&1 &
    sleep 1
    config=$(mktemp -d)
    shot() { import -window root "$out/$1"; }
    # The start at the real pace: nothing there depends on the clock.
    XDG_CONFIG_HOME=$config "$build/bin/pausa" 2>/dev/null &
    first=$!
    sleep 1.5; shot 1-start.png
    wmctrl -c Pausa; wait $first
    # The clock sped up as the tests speed it up (tests/support/bin/faketime).
    XDG_CONFIG_HOME=$config tests/support/bin/faketime -f "+0 x120" "$build/bin/pausa" 2>/dev/null &
    pausa=$!
    sleep 4.2; shot 2-comic.png     # 4.2 s: past the seventh tick at 3.5 s
    sleep 2.0; shot 3-over.png      # 6.2 s: past the tenth tick at 5 s
    # The button has the focus: Space clicks it.
    xdotool key --clearmodifiers space
    sleep 0.5; shot 4-options.png
    xdotool key Escape
    sleep 0.3
    wmctrl -c Pausa
    wait $pausa
    echo "pausa exited with $?"
' _ "$build" "$out"
