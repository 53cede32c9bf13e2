#!/usr/bin/env bash
# A break's announcement shown by a real notification server, Debian's
# dunst, on the X server the tests run under: the notification comes, and
# an action picked from dunst's own menu (its dmenu setting names a picker
# of the test's) puts the break off or skips it; with nothing chosen the
# rest window comes as the notice ends, and the notification is gone from
# dunst's screen.
#
# Usage: dunst_x11.sh PAUSA   (77 where there is no dunst or no display)
set -uo pipefail
program=$(realpath "$1")
command -v dunst >/dev/null || { echo "SKIP: dunst is not installed"; exit 77; }
[[ -n ${DISPLAY:-} ]] || { echo "SKIP: no display"; exit 77; }
work=$(mktemp -d)
failures=0
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"
cleanup() {
    end_descendants
    [[ -s $work/bus.pid ]] && kill "$(cat "$work/bus.pid")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
say() { # VERDICT CHECK WHAT
    echo "$1 | dunst | $2 | $3"
    [[ $1 == PASS ]] || failures=$((failures + 1))
}

# A bus of its own, so that the session's notification server, if any,
# stays out of it.
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/Pausa" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The program folder without the condition: what is checked here is the
# announcement, not the moment.
mkdir -p "$work/folder"
cp "$program" "$(dirname "$program")"/{startpau.wav,endpau.wav,pausa.avi,pausa-history.so} "$work/folder/"
# dunst's context menu is a dmenu: this one keeps what it was offered and
# picks the line with the words the test has written in its file.
cat >"$work/pick" <<'PICK'
#!/bin/sh
tee -a "$PAUSA_MENU" | grep -m1 -F "$(cat "$PAUSA_PICK")"
PICK
chmod +x "$work/pick"
printf '[global]\ndmenu = %s\n' "$work/pick" >"$work/dunstrc"
PAUSA_MENU=$work/menu PAUSA_PICK=$work/wanted dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
wait_for 10 dunstctl count displayed >/dev/null 2>&1 || { echo "SKIP: dunst did not start"; exit 77; }
displayed() { dunstctl count displayed; }
history_has() { sqlite3 "$XDG_STATE_HOME/pausa/history.sqlite" "SELECT count(*) FROM breaks WHERE outcome = '$1'" 2>/dev/null; }

# A choice from dunst's menu: the program ends at once, without a break.
for choice in Postpone Skip; do
    outcome=postponed
    [[ $choice == Skip ]] && outcome=skipped-by-you
    printf '[Breaks]\nNotice=20\n' >"$XDG_CONFIG_HOME/Pausa/Pausa.ini"
    : >"$work/menu"
    "$work/folder/pausa" --scheduled >"$work/pausa.log" 2>&1 &
    pausa=$!
    wait_for 10 bash -c '(($(dunstctl count displayed) == 1))'
    shown=$(displayed)
    echo "$choice" >"$work/wanted"
    dunstctl context
    wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null"
    ended=$?
    if ((shown == 1 && ended == 0)) && [[ -z $(visible_windows Pausa) && $(history_has "$outcome") == 1 ]] &&
        grep -q "Postpone 5 Minutes" "$work/menu" && grep -q "Skip This Break" "$work/menu"; then
        say PASS "$choice from its menu" "shown by dunst, offered \"$(grep -o '#[^(]*' "$work/menu" | sed 's/^#//; s/ *$//' | paste -sd/)\"; Pausa ended, no rest window, $outcome kept"
    else
        say FAIL "$choice from its menu" "shown $shown, ended $ended, windows $(visible_windows Pausa | wc -l), $outcome $(history_has "$outcome"): $(tr '\n' ' ' <"$work/pausa.log")"
        kill "$pausa" 2>/dev/null
    fi
    wait_for 5 bash -c '(($(dunstctl count displayed) == 0))'
done

# Nothing chosen: the break at the notice's end, the notification gone.
printf '[Breaks]\nNotice=3\n' >"$XDG_CONFIG_HOME/Pausa/Pausa.ini"
start=$SECONDS
"$work/folder/pausa" --scheduled >"$work/pausa.log" 2>&1 &
pausa=$!
wait_for 10 bash -c '(($(dunstctl count displayed) == 1))'
shown=$(displayed)
wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
came=$((SECONDS - start))
sleep 0.5
if ((shown == 1 && $(displayed) == 0)) && [[ -n $(visible_windows Pausa) ]] && ((came >= 3)); then
    say PASS "nothing chosen" "the rest window came ${came} s after the start, as the 3 s notice ended; the notification taken off dunst's screen"
else
    say FAIL "nothing chosen" "shown $shown, displayed after $(displayed), came after $came s"
fi
wmctrl -c Pausa 2>/dev/null
wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null"
((failures == 0))
