#!/usr/bin/env bash
# The systemd user units as installed: systemd's own checker judges them,
# and the service's command lines, read from the unit file, are run as the
# user manager runs them (the condition first, the program only on its
# exit 0; on its exit 255 the unit fails and its OnFailure= unit starts, the
# retry timer, which starts the service again) on the X server of DISPLAY
# with its window manager.
#
# Usage: service_x11.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill -9 ${fake:-} ${pausa:-} 2>/dev/null || true; rm -rf "$work"' EXIT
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
    "$units/pausa.service" "$units/pausa.timer" "$units/pausa-retry.timer" 2>&1); then
    say PASS "systemd-analyze verify" "pausa.service, pausa.timer and pausa-retry.timer, as installed"
else
    say FAIL "systemd-analyze verify" "$verdict"
fi
grep -qx 'OnUnitInactiveSec=50min' "$units/pausa.timer" && grep -qx 'OnActiveSec=50min' "$units/pausa.timer" ||
    say FAIL "pausa.timer" "not every 50 minutes of session time"
# The way back after a busy skip: the service's failure starts the retry
# timer, which starts the service once, 4 minutes on, give or take 30 s.
setting() { sed -n "s/^$2=//p" "$units/$1"; }
retry=$(setting pausa.service OnFailure)
if [[ $retry == pausa-retry.timer && $(setting "$retry" Unit) == pausa.service &&
    $(setting "$retry" OnActiveSec) == 4min && $(setting "$retry" AccuracySec) == 30s &&
    $(setting "$retry" RemainAfterElapse) == no && -z $(grep '^\[Install\]' "$units/$retry") ]]; then
    say PASS "after a busy skip" "OnFailure=$retry: the service again 4 min on (accuracy 30 s), only once, never enabled by itself"
else
    say FAIL "after a busy skip" "OnFailure=$retry"
fi

# The command lines of the service, as the unit gives them.
command_of() { sed -n "s/^$1=//p" "$units/pausa.service"; }
condition=$(command_of ExecCondition)
program=$(command_of ExecStart)
[[ -x $condition && -x $program ]] || { say FAIL "the service's commands" "$condition, $program"; exit 1; }

# As the user manager does: the condition, then the program only if it
# said yes. An empty bus address: no desktop services here. What the
# manager does next: 0 starts the program; 1 to 254 skip the break, the
# unit inactive, and pausa.timer counts its interval again; 255 fails the
# unit, which starts its OnFailure= unit.
run_service() {
    local code=0
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" \
        XDG_CONFIG_HOME="$work/config" $condition 2>"$work/said" || code=$?
    if ((code == 0)); then
        env XDG_CONFIG_HOME="$work/config" $program >"$work/program" 2>&1 &
        pausa=$!
        next="the program"
    elif ((code < 255)); then
        next="nothing: pausa.timer counts $(setting pausa.timer OnUnitInactiveSec) again"
    else
        next=$retry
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

# A Pausa already open: the break is skipped as taken, and nothing retries.
env XDG_CONFIG_HOME="$work/config" $program >"$work/program" 2>&1 &
pausa=$!
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$") ]]'
code=0
run_service || code=$?
said=$(cat "$work/said")
if ((code == 1)) && [[ $said == "Not now: Pausa is already open." && $next == nothing* ]]; then
    say PASS "a Pausa already open" "exit 1, \"$said\", then $next"
else
    say FAIL "a Pausa already open" "exit $code, \"$said\", then $next"
fi
stop_pausa

# A full-screen window is active: the break is skipped as busy, the reason
# said, and the retry timer started; the window gone, the retry brings the
# break.
QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
fake=$!
wait_for 20 grep -q ready "$work/fake" || say FAIL "a full-screen window" "the window did not come"
code=0
pausa=
run_service || code=$?
said=$(cat "$work/said")
sleep 1
if ((code == 255)) && [[ $said == "Not now: the active window fills the screen (fakedesktop)." ]] &&
    [[ -z $pausa && -z $(visible_windows Pausa) && $next == "$retry" ]]; then
    say PASS "a full-screen window active" "exit 255, \"$said\", no rest window, then $next"
else
    say FAIL "a full-screen window active" "exit $code, \"$said\", then $next"
fi
kill "$fake" 2>/dev/null || true
wait "$fake" 2>/dev/null || true

# 4 minutes on, as the retry timer fires: the window is gone, the break comes.
pausa=
if [[ $next == "$retry" ]] && run_service &&
    wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$") ]]'; then
    say PASS "the retry, the window gone" "the condition said yes, the rest window came"
    stop_pausa
else
    say FAIL "the retry, the window gone" "$(cat "$work/said")"
    [[ -n $pausa ]] && stop_pausa
fi

exit $((failures > 0))
