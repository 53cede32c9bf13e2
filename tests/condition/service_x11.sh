#!/usr/bin/env bash
# The systemd user units as installed: systemd's own checker judges them,
# and the service's command lines, read from the unit file, are run as the
# user manager runs them (the condition first, the program only on its
# exit 0) on the X server of DISPLAY with its window manager.
#
# Usage: service_x11.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill -9 ${fake:-} ${pausa:-} 2>/dev/null; rm -rf "$work"' EXIT
failures=0
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
units=$work/prefix/lib/systemd/user
say() { # VERDICT ROW WHAT
    echo "$1 | $2 | $3"
    [[ $1 == PASS ]] || failures=$((failures + 1))
}

# systemd's checker, for a user manager (it needs a runtime folder of its own).
mkdir -m 700 "$work/runtime"
if verdict=$(XDG_RUNTIME_DIR=$work/runtime systemd-analyze --user verify --man=no \
    "$units/pausa.service" "$units/pausa.timer" 2>&1); then
    say PASS "systemd-analyze verify" "pausa.service and pausa.timer, as installed"
else
    say FAIL "systemd-analyze verify" "$verdict"
fi
grep -qx 'OnUnitInactiveSec=50min' "$units/pausa.timer" && grep -qx 'OnActiveSec=50min' "$units/pausa.timer" ||
    say FAIL "pausa.timer" "not every 50 minutes of session time"

# The command lines of the service, as the unit gives them.
command_of() { sed -n "s/^$1=//p" "$units/pausa.service"; }
condition=$(command_of ExecCondition)
program=$(command_of ExecStart)
[[ -x $condition && -x $program ]] || { say FAIL "the service's commands" "$condition, $program"; exit 1; }

# As the user manager does: the condition, then the program only if it
# said yes. An empty bus address: no desktop services here.
run_service() {
    local code=0
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" \
        XDG_CONFIG_HOME="$work/config" $condition 2>"$work/said" || code=$?
    if ((code == 0)); then
        env XDG_CONFIG_HOME="$work/config" $program >"$work/program" 2>&1 &
        pausa=$!
    fi
    return $code
}
stop_pausa() {
    wmctrl -c Pausa 2>/dev/null || true
    wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null" || kill -9 "$pausa" 2>/dev/null || true
    wait "$pausa" 2>/dev/null || true
}

# Nothing objects: the break comes.
pausa=
if run_service && wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$") ]]'; then
    say PASS "nothing objects" "the condition said yes ($(cat "$work/said")), the rest window came"
    stop_pausa
else
    say FAIL "nothing objects" "$(cat "$work/said")"
    [[ -n $pausa ]] && stop_pausa
fi

# A full-screen window is active: the break is skipped, the reason said.
QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
fake=$!
wait_for 20 grep -q ready "$work/fake" || say FAIL "a full-screen window" "the window did not come"
code=0
pausa=
run_service || code=$?
said=$(cat "$work/said")
sleep 1
if ((code == 1)) && [[ $said == "Not now: the active window fills the screen (fakedesktop)." ]] &&
    [[ -z $pausa && -z $(visible_windows Pausa) ]]; then
    say PASS "a full-screen window active" "exit 1, \"$said\", no rest window"
else
    say FAIL "a full-screen window active" "exit $code, \"$said\""
fi
kill "$fake" 2>/dev/null || true

exit $((failures > 0))
