#!/usr/bin/env bash
# The real program under the X server the x11 stage gives (DISPLAY), in each
# style a user can ask the desktop for (through a fake portal on a session
# bus of its own) and in English, German, Arabic and Japanese: the rest
# window and the Options dialog photographed, the contrast of their texts
# against their backgrounds measured in the pixels. Given a folder, keeps
# the English screenshots of the dark and higher-contrast windows there.
#
# Usage: appearance_x11.sh BUILD [FOLDER]
set -Eeuo pipefail
build=$1
keep=${2:-}
source "$(dirname "$0")/../support/x11.sh"
trap 'echo "failed: $BASH_COMMAND (line $LINENO)" >&2' ERR

work=$(mktemp -d)
cleanup() {
    end_descendants
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
bus_pid=$(cat "$work/bus.pid")
failures=0

# Runs the program in one language, photographs its two windows, measures.
measure() { # STYLE LOCALE LEAST
    local style=$1 locale=$2 least=$3 pausa id dialog
    LANG=$locale XDG_CONFIG_HOME="$work/config" "$build/bin/pausa" 2>/dev/null &
    pausa=$!
    wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --pid '"$pausa"' 2>/dev/null) ]]'
    sleep 0.7 # its first paint
    id=$(xdotool search --onlyvisible --pid "$pausa" | head -n1)
    import -window "$id" "$work/rest.png"
    # The button fills the window's width at its top: 495 twips high.
    local width
    width=$(identify -format %w "$work/rest.png")
    local button
    button=$("$build/tests/measuretext" "$work/rest.png" 0 0 "$width" 33)
    xdotool key --clearmodifiers space
    wait_for 10 bash -c '(($(xdotool search --onlyvisible --pid '"$pausa"' | wc -l) >= 2))'
    sleep 0.7
    dialog=$(xdotool getactivewindow)
    import -window "$dialog" "$work/dialog.png"
    local options
    options=$("$build/tests/measuretext" "$work/dialog.png" 0 0 \
        "$(identify -format %w "$work/dialog.png")" "$(identify -format %h "$work/dialog.png")")
    xdotool key Escape
    kill "$pausa"
    wait "$pausa" 2>/dev/null || true
    local verdict=PASS
    for measured in "$button" "$options"; do
        read -r _ _ ratio pixels <<<"$measured"
        awk -v r="$ratio" -v l="$least" -v p="$pixels" 'BEGIN { exit !(r >= l && p > 20) }' ||
            verdict=FAIL
    done
    [[ $verdict == PASS ]] || failures=$((failures + 1))
    echo "$verdict | $style | $locale | button: ${button% *}:1 | dialog: ${options% *}:1 | at least $least:1"
    if [[ -n $keep && $locale == C.UTF-8 && $style != light ]]; then
        cp "$work/rest.png" "$keep/$style-1-start.png"
        cp "$work/dialog.png" "$keep/$style-4-options.png"
    fi
}

for style in light dark contrast dark-contrast; do
    case $style in
    light) values=(--color-scheme 0 --contrast 0) least=4.5 ;;
    dark) values=(--color-scheme 1 --contrast 0) least=4.5 ;;
    contrast) values=(--color-scheme 0 --contrast 1) least=7 ;;
    dark-contrast) values=(--color-scheme 1 --contrast 1) least=7 ;;
    esac
    "$build/tests/fakeportal" "${values[@]}" </dev/null >"$work/portal" &
    portal=$!
    wait_for 10 grep -q ready "$work/portal"
    for locale in C.UTF-8 de_DE.UTF-8 ar_EG.UTF-8 ja_JP.UTF-8; do
        measure "$style" "$locale" "$least"
    done
    kill "$portal"
    wait "$portal" 2>/dev/null || true
done
((failures == 0))
