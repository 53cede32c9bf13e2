#!/usr/bin/env bash
# The condition on a Wayland desktop that tells which window fills the
# screen: a headless sway session, a native Wayland client (weston-terminal)
# full screen and then windowed, and an X11 one through XWayland full
# screen. Each row: the state, the condition's exit code, its line and its
# time. Exits 77 where sway or weston-terminal cannot run here.
#
# Usage: sway_condition.sh <build folder>
set -uo pipefail
build=$(realpath "$1")
condition=$build/bin/pausa-condition
work=$(mktemp -d)
failures=0
pids=()
cleanup() {
    end_descendants
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"
# shellcheck source=../support/sway.sh
source "$(dirname "$0")/../support/sway.sh"

command -v weston-terminal >/dev/null || { echo "weston-terminal is not installed" >&2; exit 77; }
export XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
start_sway

# The session's environment as the user manager has it where sway exported
# it; no desktop services on any bus.
ask() {
    local started ended code=0
    started=$(date +%s%N)
    as_user env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$sway_wayland_display" DISPLAY="$DISPLAY" \
        SWAYSOCK="$SWAYSOCK" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" PULSE_SERVER="unix:$work/no-sound" \
        "$condition" 2>"$work/said" || code=$?
    ended=$(date +%s%N)
    took=$(((ended - started) / 1000000))
    said=$(cat "$work/said")
    return $code
}
row() { # STATE EXPECTED-CODE EXPECTED-LINE
    local code=0
    ask || code=$?
    local verdict=PASS
    [[ $code == "$2" && $said == "$3" ]] && ((took < 1000)) || verdict=FAIL
    echo "$verdict | sway | $1 | exit $code | ${said:-(nothing)} | $took ms"
    [[ $verdict == PASS ]] || failures=$((failures + 1))
}
focused_fullscreen() { # the focused window's fullscreen_mode, as swaymsg lists it
    as_user swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = walk(child)
        if found:
            return found
# A window: sway lists an empty workspace, focused before the window maps,
# with a fullscreen_mode of 1 too.
node = walk(json.load(sys.stdin)) or {}
print(node.get("fullscreen_mode", "none") if node.get("type") in ("con", "floating_con") else "none")'
}
is_fullscreen() { [[ $(focused_fullscreen) == "$1" ]]; }

row "nothing open" 0 ""

# A native Wayland client, full screen.
as_user env WAYLAND_DISPLAY="$sway_wayland_display" weston-terminal --fullscreen >"$work/terminal.log" 2>&1 &
pids+=($!)
wait_for 15 is_fullscreen 1 ||
    { echo "weston-terminal did not come:" >&2; cat "$work/terminal.log" >&2; exit 77; }
row "a native Wayland window full screen" 255 "Not now: the active window fills the screen (org.freedesktop.weston.wayland-terminal)."

as_user swaymsg fullscreen disable >/dev/null
wait_for 10 is_fullscreen 0
row "the same window, windowed" 0 ""

# An X11 window through XWayland, full screen: the X server and sway both
# see it; the X server is asked first.
as_user env QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
pids+=($!)
wait_for 20 grep -q ready "$work/fake" || { echo "the X11 window did not come" >&2; exit 1; }
wait_for 10 is_fullscreen 1
row "an XWayland window full screen" 255 "Not now: the active window fills the screen (fakedesktop)."

exit $((failures > 0))
