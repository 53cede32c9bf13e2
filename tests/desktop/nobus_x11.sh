#!/usr/bin/env bash
# Without a session bus (a bare window manager: no bus address, none in the
# runtime folder) the program launches none: libdbus would start one for
# the whole X session (dbus-launch --autolaunch) at the first connection,
# which Qt's accessibility bridge makes while the first window is built. A
# dbus-launch of the test's own, first on the path, tells whether one was
# tried; the window shows all the same.
#
# Usage: nobus_x11.sh PAUSA
set -Eeuo pipefail
pausa=$1
source "$(dirname "$0")/../support/x11.sh"
trap 'echo "failed: $BASH_COMMAND (line $LINENO)" >&2' ERR

work=$(mktemp -d)
cleanup() {
    end_descendants
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/runtime"
chmod 700 "$work/runtime"
printf '#!/bin/sh\ntouch "%s/launched"\nexit 1\n' "$work" >"$work/bin/dbus-launch"
chmod +x "$work/bin/dbus-launch"

env -u DBUS_SESSION_BUS_ADDRESS PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$pausa" 2>/dev/null &
pid=$!
# The bridge connects while the window is built, before it shows.
wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --pid '"$pid"' 2>/dev/null) ]]'
if [[ -e $work/launched ]]; then
    echo "a session bus was launched (dbus-launch --autolaunch)"
    exit 1
fi
echo "the window shows, and no session bus was launched"
