#!/usr/bin/env bash
# Runs a test script on an X server of its own (Xvfb, 1280 × 800) under
# openbox, so that it can run beside others; the server and the window
# manager end with it.
# Usage: own_x11.sh COMMAND...
set -uo pipefail
work=$(mktemp -d)
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"
trap 'end_descendants; rm -rf "$work"' EXIT
# The display's number from the server itself: two starting at once never
# take the same one.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
wait_for 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; exit 77; }
export DISPLAY=:$(cat "$work/display")
openbox >"$work/wm.log" 2>&1 &
wait_for 15 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "openbox did not start" >&2; cat "$work/wm.log" >&2; exit 77; }
"$@"
