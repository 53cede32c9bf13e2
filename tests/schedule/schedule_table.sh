#!/usr/bin/env bash
# The breaks that come by themselves, under a real systemd user manager
# with its journal, for an ordinary user of a window manager's session on an
# X server with openbox: each row what the user did, what the manager and
# the journal said, and whether a rest window came.
#
# Usage: schedule_table.sh <build folder>   (as root; 77 where it cannot run)
set -uo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=../support/usermanager.sh
source "$here/../support/usermanager.sh"
# shellcheck source=../support/x11.sh
source "$here/../support/x11.sh"
[[ $(id -u) == 0 ]] || { echo "SKIP: a user manager for another user needs root"; exit 77; }
command -v Xvfb >/dev/null || { echo "SKIP: no Xvfb"; exit 77; }
reexec_in_mount_namespace "$0" "$@"

work=$(mktemp -d)
failures=0
cleanup() {
    um_stop
    kill "${wm:-}" "${xvfb:-}" "${fake:-}" 2>/dev/null
    end_descendants
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
say() { # VERDICT ROW WHAT
    echo "$1 | $2 | $3"
    [[ $1 == PASS ]] || failures=$((failures + 1))
}

# The program as installed, its units in the administrator's folder of this
# namespace (a tmpfs over it, so the machine's stays as it is).
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mount -t tmpfs -o mode=755 tmpfs /etc/systemd/user
# The notification server is the test's choice: none is started by the
# bus's activation (dunst, where it is installed, would be).
[[ -d /usr/share/dbus-1/services ]] && mount -t tmpfs -o mode=755 tmpfs /usr/share/dbus-1/services
cp "$work/prefix/lib/systemd/user/"* /etc/systemd/user/
program_folder=$work/prefix/lib/pausa
mkdir -m 700 "$work/verify-runtime"
if verdict=$(XDG_RUNTIME_DIR=$work/verify-runtime systemd-analyze --user verify --man=no \
    /etc/systemd/user/pausa.service /etc/systemd/user/pausa.timer /etc/systemd/user/pausa-retry.timer \
    /etc/systemd/user/pausa-postpone.timer /etc/systemd/user/pausa-short.service \
    /etc/systemd/user/pausa-short.timer 2>&1); then
    say PASS "systemd-analyze verify" "pausa.service, pausa.timer, pausa-retry.timer, pausa-postpone.timer, pausa-short.service and pausa-short.timer, as installed"
else
    say FAIL "systemd-analyze verify" "$verdict"
fi

# A display the user may use, with a window manager.
display=:$((40 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -ac -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
wait_for 20 xdpyinfo >/dev/null 2>&1 || { echo "no X server"; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!

um_start "$work" || exit 1
# What Debian's X session start does for a window manager's session: the
# display reaches the user manager; no graphical-session.target is started.
as_user systemctl --user import-environment DISPLAY
# These rows are about the break's coming, not its announcement: none.
mkdir -p "$um_home/.config/Pausa"
printf '[Breaks]\nNotice=0\n' >"$um_home/.config/Pausa/Pausa.ini"
chown -R "$um_user:" "$um_home/.config"

rest_windows() { visible_windows Pausa | wc -l; }
close_rest_windows() {
    local id
    for id in $(visible_windows Pausa); do wmctrl -i -c "$id" 2>/dev/null; done
    wait_for 15 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^Pausa\$' 2>/dev/null) ]]"
}
short_interval() { # SECONDS: the interval shortened, as a user's own drop-in would
    mkdir -p "$um_home/.config/systemd/user/pausa.timer.d"
    printf '[Timer]\nOnActiveSec=\nOnActiveSec=%ss\nAccuracySec=1s\n' "$1" \
        >"$um_home/.config/systemd/user/pausa.timer.d/override.conf"
    chown -R "$um_user:" "$um_home/.config"
    as_user systemctl --user daemon-reload
}
state() { as_user systemctl --user show -p ActiveState --value "$1"; }
said() { um_journal pausa.service | grep -E '^Not now' | tail -n1; }
now() { date +%s.%N; }
elapsed() { printf '%.1f' "$(echo "$(now) - $1" | bc)"; }

# 1. A window manager's session: the user enables the timer; the break comes.
short_interval 6
as_user systemctl --user enable --now pausa.timer >/dev/null 2>&1
start=$(now)
if wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
    say PASS "window manager, after enable" "pausa.timer $(state pausa.timer), no graphical-session.target ($(state graphical-session.target)); the rest window came $(elapsed "$start") s after enable --now"
else
    say FAIL "window manager, after enable" "timer $(state pausa.timer), service $(state pausa.service): $(um_journal pausa.service | tail -n3 | tr '\n' ' ')"
fi
close_rest_windows

# 2. A new login: the manager stops and starts again; the enabled timer
# starts with default.target and brings the break.
um_stop_manager
um_start_manager
as_user systemctl --user import-environment DISPLAY
start=$(now)
if wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
    say PASS "window manager, a new login" "pausa.timer $(state pausa.timer) at login; the rest window came $(elapsed "$start") s after the manager started"
else
    say FAIL "window manager, a new login" "timer $(state pausa.timer), service $(state pausa.service)"
fi
close_rest_windows

# 3. A break from the menu counts: the next comes a whole interval after it
# ended, not when the timer's own count would have run out.
short_interval 12
as_user systemctl --user restart pausa.timer
sleep 3
as_user "$program_folder/pausa" >/dev/null 2>&1 &
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
sleep 2
close_rest_windows
closed=$(now)
wait_for 30 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
after=$(elapsed "$closed")
if (($(echo "$after >= 11.5 && $after < 16" | bc))); then
    say PASS "a break from the menu, then the timer" "interval 12 s; the menu's Pausa closed 5 s into the timer's count; the timer's break came $after s after it closed"
else
    say FAIL "a break from the menu, then the timer" "the timer's break came $after s after the menu's closed (12 s wanted)"
fi
close_rest_windows

# 4. Resting: a Pausa is open when the timer fires; the break is skipped as
# taken, nothing retries, and the timer counts again.
short_interval 4
as_user "$program_folder/pausa" >/dev/null 2>&1 &
menu=$!
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
as_user systemctl --user restart pausa.timer
wait_for 15 bash -c "um_journal pausa.service | grep -q 'Pausa is already open'"
sleep 1
if [[ $(said) == "Not now: Pausa is already open." && $(rest_windows) == 1 &&
    $(state pausa-retry.timer) == inactive && $(state pausa.timer) == active ]]; then
    say PASS "resting: a Pausa open" "\"$(said)\"; one rest window; pausa-retry.timer inactive; pausa.timer active, counting again"
else
    say FAIL "resting: a Pausa open" "\"$(said)\", $(rest_windows) windows, retry $(state pausa-retry.timer), timer $(state pausa.timer)"
fi
close_rest_windows
wait "$menu" 2>/dev/null

# 5. Busy: a full-screen window is active; the break is skipped, asked again
# while busy, and comes soon after the window goes.
short_interval 600
mkdir -p "$um_home/.config/systemd/user/pausa-retry.timer.d"
printf '[Timer]\nOnActiveSec=\nOnActiveSec=4s\nAccuracySec=1s\n' \
    >"$um_home/.config/systemd/user/pausa-retry.timer.d/override.conf"
chown -R "$um_user:" "$um_home/.config"
as_user systemctl --user daemon-reload
QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
fake=$!
wait_for 20 grep -q ready "$work/fake"
as_user systemctl --user start pausa.service 2>/dev/null
busy_line="Not now: the active window fills the screen (fakedesktop)."
wait_for 30 bash -c "(( \$(um_journal pausa.service | grep -c 'fills the screen') >= 4 ))"
asked=$(um_journal pausa.service | grep -c 'fills the screen')
retry=$(state pausa-retry.timer)
kill "$fake"
wait "$fake" 2>/dev/null
fake=
gone=$(now)
if wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]' &&
    [[ $(said) == "$busy_line" ]] && ((asked >= 4)); then
    say PASS "busy: a full-screen window" "\"$busy_line\" $asked times (pausa.service failed, pausa-retry.timer $retry); the window gone, the break came $(elapsed "$gone") s later"
else
    say FAIL "busy: a full-screen window" "asked $asked times, retry $retry, \"$(said)\""
fi
close_rest_windows

# 6. No display: the condition says so, no Pausa is started, nothing retries.
as_user systemctl --user unset-environment DISPLAY
as_user systemctl --user start pausa.service
sleep 1
no_display=$(um_journal pausa.service | grep -c 'no display to show a break on')
result=$(as_user systemctl --user show -p Result --value pausa.service)
if ((no_display == 1)) && [[ $result == exec-condition && $(state pausa-retry.timer) == inactive ]] &&
    ! um_journal pausa.service | grep -qiE 'dumped core|abort'; then
    say PASS "no display" "\"$(said)\"; Result=$result, no Pausa, pausa-retry.timer inactive"
else
    say FAIL "no display" "$no_display lines, Result=$result, retry $(state pausa-retry.timer)"
fi
as_user systemctl --user import-environment DISPLAY

# 7. A desktop that starts graphical-session.target (GNOME, KDE Plasma):
# the timer stops with its session and starts with the next.
cat >/etc/systemd/user/test-desktop-session.service <<'UNIT'
[Unit]
Description=A desktop session as GNOME's and KDE's start it
Wants=graphical-session.target
Before=graphical-session.target
BindsTo=graphical-session.target
[Service]
ExecStart=/bin/sleep infinity
UNIT
as_user systemctl --user daemon-reload
as_user systemctl --user start test-desktop-session.service
during=$(state pausa.timer)/$(state graphical-session.target)
as_user systemctl --user stop test-desktop-session.service
sleep 1
ended=$(state pausa.timer)/$(state graphical-session.target)
as_user systemctl --user start test-desktop-session.service
sleep 1
again=$(state pausa.timer)/$(state graphical-session.target)
as_user systemctl --user stop test-desktop-session.service
if [[ $during == active/active && $ended == inactive/inactive && $again == active/active ]]; then
    say PASS "a desktop with graphical-session.target" "timer/target: $during in the session, $ended after it, $again in the next"
else
    say FAIL "a desktop with graphical-session.target" "timer/target: $during, $ended, $again"
fi

# 8. A new login where the manager lived on and the timer was stopped: the
# desktop's autostart entry starts it again.
autostart=$work/prefix/etc/xdg/autostart/org.pausa.Pausa.desktop
login=$(sed -n 's/^Exec=//p' "$autostart")
as_user systemctl --user stop pausa.timer
before=$(state pausa.timer)
as_user "$program_folder/${login#pausa }" >/dev/null 2>&1 || as_user "$work/prefix/bin/pausa" --login
after_login=$(state pausa.timer)
if [[ $login == "pausa --login" && $before == inactive && $after_login == active ]]; then
    say PASS "autostart at a new login" "Exec=$login: pausa.timer $before before, $after_login after"
else
    say FAIL "autostart at a new login" "Exec=$login: pausa.timer $before before, $after_login after"
fi

# What the history holds of all this, as the user's own database has it.
history=$um_home/.local/state/pausa/history.sqlite
counts=$(sqlite3 "$history" "SELECT outcome, count(*) FROM breaks GROUP BY outcome ORDER BY outcome" | tr '\n' ' ')
if [[ $counts == *"cut-short|"* && $counts == *"skipped-busy|1 "* && $counts == *"skipped-resting|1"* ]]; then
    say PASS "the history" "$counts: the busy stretch, asked $asked times, one skipped break"
else
    say FAIL "the history" "$counts"
fi

# 9. The Breaks window, driven by the keyboard against this manager (its
# own history folder, so that the one above stays as it is).
mkdir -p "$work/breaks-state"
chown "$um_user:" "$work/breaks-state"
# Without the drop-ins of the rows above, which would win over the window's.
rm -rf "$um_home/.config/systemd/user/pausa.timer.d" "$um_home/.config/systemd/user/pausa-retry.timer.d"
as_user systemctl --user daemon-reload
if UM_EXTRA_ENV="QT_QPA_PLATFORM=offscreen PAUSA_TEST_USER_MANAGER=1 XDG_STATE_HOME=$work/breaks-state" \
    as_user "$build/tests/tst_breaks" >"$work/tst_breaks" 2>&1; then
    say PASS "the Breaks window" "$(grep -c '^PASS' "$work/tst_breaks") checks passed: on and off, through the accessibility action too, the interval typed in and counted from the last break, a user's own drop-in shown, pause and resume, the manager stopped ($(grep -o 'the longest .* ms' "$work/tst_breaks"))"
else
    say FAIL "the Breaks window" "$(grep -E '^(FAIL|   Loc)' "$work/tst_breaks" | head -n4 | tr '\n' ' ')"
fi

# 10. "Take a Break Now" in the Breaks window, by its access key: the rest
# period comes, and its end counts as any break's.
as_user "$program_folder/pausa" --breaks >/dev/null 2>&1 &
breaks=$!
if wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Breaks$" 2>/dev/null) ]]'; then
    xdotool search --onlyvisible --name "^Breaks$" windowactivate --sync 2>/dev/null
    # The window as the README shows it, when asked for.
    if [[ -n ${PAUSA_BREAKS_SCREENSHOT:-} ]]; then
        sleep 1
        import -window "$(xdotool search --onlyvisible --name '^Breaks$' | head -n1)" -frame \
            "$PAUSA_BREAKS_SCREENSHOT" 2>/dev/null
    fi
    xdotool key --clearmodifiers alt+b
fi
if wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
    say PASS "Take a Break Now" "Alt+B in the Breaks window: the rest window came"
else
    say FAIL "Take a Break Now" "no rest window"
fi
close_rest_windows
pkill -u "$um_user" -f "$program_folder/pausa --breaks"
wait "$breaks" 2>/dev/null


# 11. The announcement, and the user's choices in it: a notification server
# of the tests' own on the user's bus, or none (the heads-up window).
announcing() { # NOTICE POSTPONES: Pausa's settings
    printf '[Breaks]\nNotice=%s\nPostpone=1\nPostpones=%s\n' "$1" "$2" >"$um_home/.config/Pausa/Pausa.ini"
    chown -R "$um_user:" "$um_home/.config"
}
start_notifications() { # ARGUMENTS: the fake server, as the user
    as_user "$build/tests/fakenotifications" "$@" >"$work/notifications" 2>&1 &
    notifications=$!
    wait_for 10 grep -q ready "$work/notifications"
}
stop_notifications() {
    # The server itself, not the shell that started it as the user.
    pkill -u "$um_user" -f "$build/tests/fakenotifications" 2>/dev/null
    wait "${notifications:-}" 2>/dev/null
    wait_for 5 bash -c "! pgrep -u $um_user -f '$build/tests/fakenotifications' >/dev/null"
    notifications=
}
notified() { grep -ac '^Notify' "$work/notifications"; }
kept() { sqlite3 "$history" "SELECT count(*) FROM breaks WHERE outcome = '$1'"; }
service_over() { [[ $(state pausa.service) =~ ^(inactive|failed)$ ]]; }
short_interval 600
# A postponement comes back in 3 s rather than its minute: a drop-in of the
# user's, named to come after Pausa's own.
mkdir -p "$um_home/.config/systemd/user/pausa-postpone.timer.d"
printf '[Timer]\nOnActiveSec=\nOnActiveSec=3s\nAccuracySec=1s\n' \
    >"$um_home/.config/systemd/user/pausa-postpone.timer.d/zz-test.conf"
chown -R "$um_user:" "$um_home/.config"
as_user systemctl --user daemon-reload
as_user systemctl --user start pausa.timer

# Nothing chosen: the break at the notice's end, the notification closed.
announcing 2 1
start_notifications
start=$(now)
as_user systemctl --user start pausa.service
if wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]' &&
    (($(echo "$(elapsed "$start") >= 2" | bc))) && (($(notified) == 1)) &&
    grep -q '^CloseNotification id=1$' "$work/notifications"; then
    say PASS "announced, nothing chosen" "one notification ($(grep -a '^Notify' "$work/notifications" | grep -aoE 'app=[^ ]+ replaces=0 icon=[^ ]+'), urgency 1); the rest window $(elapsed "$start") s after the start; the notification closed"
else
    say FAIL "announced, nothing chosen" "$(cat -v "$work/notifications" | tr '\n' ' ')"
fi
close_rest_windows
stop_notifications

# Postponed, announced again with Skip only (one postponement allowed), and
# a postponement asked there changes nothing: the break comes.
announcing 2 1
postponed=$(kept postponed)
start_notifications --invoke postpone --after 300
start=$(now)
as_user systemctl --user start pausa.service
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
came=$(elapsed "$start")
second=$(grep -a '^Notify' "$work/notifications" | sed -n 2p)
if (($(notified) == 2)) && [[ $second == *"put off no more. actions=skip|Skip This Break urgency"* ]] &&
    (($(kept postponed) == postponed + 1)) && (($(echo "$came >= 5" | bc))) && ((rest_count = $(rest_windows), rest_count == 1)); then
    say PASS "postponed, then the limit" "Postpone: the announcement again 3 s later (the test's drop-in), offering Skip only; the break $came s after the first; postponed kept once"
else
    say FAIL "postponed, then the limit" "$(notified) notifications, postponed $(kept postponed) (was $postponed), came $came s: $(cat -v "$work/notifications" | tr '\n' ' ')"
fi
close_rest_windows
stop_notifications

# Skipped: no break, kept, the next a whole interval later.
announcing 2 2
skipped=$(kept skipped-by-you)
start_notifications --invoke skip --after 300
as_user systemctl --user start pausa.service
wait_for 15 service_over
sleep 0.5
if [[ -z $(visible_windows Pausa) && $(state pausa.timer) == active && $(state pausa-postpone.timer) == inactive ]] &&
    (($(kept skipped-by-you) == skipped + 1)); then
    say PASS "skipped from the announcement" "no rest window; skipped-by-you kept; pausa.timer $(state pausa.timer), counting again"
else
    say FAIL "skipped from the announcement" "windows $(rest_windows), timer $(state pausa.timer), kept $(kept skipped-by-you)"
fi
stop_notifications

# No server: the heads-up window, which leaves the keyboard with the user's
# own window; a full-screen window that opens during the notice puts the
# break off as a busy moment does before a break.
announcing 5 2
xev -name typist -event keyboard >"$work/typist" 2>&1 &
typist=$!
wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --name "^typist$" 2>/dev/null) ]]'
xdotool search --onlyvisible --name "^typist$" windowactivate --sync 2>/dev/null
xdotool type --delay 50 "$(printf 'a%.0s' $(seq 40))" &
typing=$!
as_user systemctl --user start pausa.service
wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --name "^A break soon$" 2>/dev/null) ]]'
heads_up=$(visible_windows "A break soon" | wc -l)
wait "$typing"
sleep 0.3
reached=$(grep -c KeyPress "$work/typist")
# The full-screen window, which takes the keyboard itself, once the typing is over.
QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
fake=$!
wait_for 15 service_over
sleep 0.5
if ((heads_up == 1 && reached == 40)) && [[ -z $(visible_windows Pausa) && $(said) == *"fills the screen"* &&
    $(state pausa-retry.timer) == active ]]; then
    say PASS "no server: the heads-up window; busy as it ends" "the heads-up shown, 40 of 40 keys typed meanwhile reached the user's window; a full-screen window opened during the notice: \"$(said)\", no rest window, pausa-retry.timer active"
else
    say FAIL "no server: the heads-up window; busy as it ends" "heads-up $heads_up, $reached of 40 keys, \"$(said)\", windows $(rest_windows), retry $(state pausa-retry.timer); $(um_journal pausa.service | tail -n 3 | tr '\n' ' ')"
fi
as_user systemctl --user stop pausa-retry.timer
kill "$fake" "$typist" 2>/dev/null
wait "$fake" "$typist" 2>/dev/null
fake=
close_rest_windows

# 12. The Breaks window open when the timer fires: it is no rest period,
# and the break comes.
printf '[Breaks]\nNotice=0\n' >"$um_home/.config/Pausa/Pausa.ini"
chown -R "$um_user:" "$um_home/.config"
as_user "$program_folder/pausa" --breaks >/dev/null 2>&1 &
breaks=$!
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Breaks$" 2>/dev/null) ]]'
short_interval 3
as_user systemctl --user restart pausa.timer
if wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
    say PASS "the Breaks window open as the timer fires" "the rest window came; the Breaks window is no open Pausa"
else
    say FAIL "the Breaks window open as the timer fires" "\"$(said)\""
fi
close_rest_windows
pkill -u "$um_user" -f "$program_folder/pausa --breaks"
wait "$breaks" 2>/dev/null

# 13. No display when the timer fires, then a new login with one: the skip
# counted anew, and the login's autostart brings the break.
short_interval 600
as_user systemctl --user enable --now pausa.timer >/dev/null 2>&1
as_user systemctl --user unset-environment DISPLAY
as_user systemctl --user start pausa.service
sleep 1
skipped_state=$(as_user systemctl --user show -p SubState --value pausa.timer)
short_interval 3
as_user systemctl --user stop pausa.timer
UM_EXTRA_ENV="XDG_SESSION_TYPE=x11" as_user "$work/prefix/bin/pausa" --login
start=$(now)
if wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]' &&
    [[ $skipped_state == waiting ]]; then
    say PASS "no display, then a login with one" "after the skip pausa.timer $skipped_state (counting anew); pausa --login, display back: the rest window $(elapsed "$start") s later"
else
    say FAIL "no display, then a login with one" "after the skip pausa.timer $skipped_state; timer $(state pausa.timer) $(as_user systemctl --user show -p SubState --value pausa.timer); \"$(said)\""
fi
close_rest_windows

# 14. A Wayland display an earlier session left in the manager, and this
# session's X display: the break comes; the login puts the session's own
# variables in their place.
short_interval 600
as_user systemctl --user set-environment WAYLAND_DISPLAY=wayland-gone
as_user systemctl --user start pausa.service
if wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
    came=yes
else
    came=no
fi
close_rest_windows
as_user "$work/prefix/bin/pausa" --login
if [[ $came == yes ]] && ! as_user systemctl --user show-environment | grep -q '^WAYLAND_DISPLAY='; then
    say PASS "a stale WAYLAND_DISPLAY, a good DISPLAY" "the break came; pausa --login took WAYLAND_DISPLAY out of the manager's environment"
else
    say FAIL "a stale WAYLAND_DISPLAY, a good DISPLAY" "came: $came; $(as_user systemctl --user show-environment | grep DISPLAY | tr '\n' ' ')"
    as_user systemctl --user unset-environment WAYLAND_DISPLAY
fi

# 15. The Breaks window opened from a scheduled break's Options outlives
# the break.
as_user systemctl --user start pausa.service
wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
rest=$(visible_windows Pausa | head -n1)
# The wide button, across the top of the window's inner area.
read -r bx by bw < <(xwininfo -id "${rest:-0}" 2>/dev/null |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} END {print x + 0, y + 0, w + 0}')
sleep 0.5
xdotool mousemove $((bx + bw / 2)) $((by + 15)) click 1 2>/dev/null
wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Options$" 2>/dev/null) ]]'
options=$(visible_windows Options | wc -l)
# Shift+Tab from the first box: the last in the order, Breaks….
xdotool search --onlyvisible --name "^Options$" windowactivate --sync 2>/dev/null
xdotool key --clearmodifiers shift+Tab space 2>/dev/null
wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Breaks$" 2>/dev/null) ]]'
opened=$(visible_windows Breaks | wc -l)
breaks_pid=$(pgrep -n -u "$um_user" -f "$program_folder/pausa --breaks")
# Options closed by its close box: a key would go to the Breaks window.
for id in $(visible_windows Options); do wmctrl -i -c "$id" 2>/dev/null; done
close_rest_windows
wait_for 15 service_over
sleep 1
# The unit the manager counts it in.
group=$([[ -n $breaks_pid ]] && as_user busctl --user call org.freedesktop.systemd1 /org/freedesktop/systemd1 \
    org.freedesktop.systemd1.Manager GetUnitByPID u "$breaks_pid" 2>&1 | grep -o 'app_2dorg_2epausa_2ePausa_2d[0-9]*_2escope')
if [[ -n $(visible_windows Breaks) && -n $group ]]; then
    say PASS "the Breaks window from a break's Options" "the break over (pausa.service $(state pausa.service)), the Breaks window still open, in a scope of its own ($group)"
else
    say FAIL "the Breaks window from a break's Options" "Options $options, Breaks $opened then $(visible_windows Breaks | wc -l), pid ${breaks_pid:-none}, $(as_user busctl --user call org.freedesktop.systemd1 /org/freedesktop/systemd1 org.freedesktop.systemd1.Manager GetUnitByPID u "${breaks_pid:-0}" 2>&1)"
fi
pkill -u "$um_user" -f "$program_folder/pausa --breaks"

# 16. A pause over a waiting retry: the retry is called off, and no break
# comes in the pause.
QT_QPA_PLATFORM=xcb "$build/tests/fakedesktop" --window fullscreen >"$work/fake" 2>/dev/null &
fake=$!
wait_for 20 grep -q ready "$work/fake"
as_user systemctl --user start pausa.service 2>/dev/null
wait_state() { # UNIT STATE SECONDS
    local end=$((SECONDS + $3))
    until [[ $(state "$1") == "$2" ]] || ((SECONDS >= end)); do sleep 0.2; done
}
wait_state pausa-retry.timer active 10
before=$(state pausa-retry.timer)
kill "$fake"
wait "$fake" 2>/dev/null
fake=
as_user "$program_folder/pausa" --breaks >/dev/null 2>&1 &
breaks=$!
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Breaks$" 2>/dev/null) ]]'
xdotool search --onlyvisible --name "^Breaks$" windowactivate --sync 2>/dev/null
sleep 1
xdotool key --clearmodifiers alt+p
wait_state pausa-retry.timer inactive 10
sleep 6
# A short break in the pause is held back too.
as_user systemctl --user start pausa-short.service
wait_state pausa-short.service inactive 10
# The journal has the line a moment later.
for _ in $(seq 25); do
    paused_short=$(um_journal pausa-short.service | grep -E '^Not now' | tail -n1)
    [[ -n $paused_short ]] && break
    sleep 0.2
done
if [[ $before == active && $(state pausa-retry.timer) == inactive && -z $(visible_windows Pausa) &&
    $paused_short == "Not now: breaks are paused." && -z $(visible_windows "Short Break") ]] &&
    as_user systemctl --user show -p TimersCalendar --value pausa.timer | grep -q UTC; then
    say PASS "a pause over a waiting retry" "pausa-retry.timer $before, then $(state pausa-retry.timer) on the pause; no break in the 4 s retry's time; a short break held back (\"$paused_short\"); pausa.timer on the wall clock: $(as_user systemctl --user show -p TimersCalendar --value pausa.timer)"
else
    say FAIL "a pause over a waiting retry" "retry $before then $(state pausa-retry.timer), windows $(rest_windows), short \"$paused_short\", $(as_user systemctl --user show -p TimersCalendar --value pausa.timer)"
fi
pkill -u "$um_user" -f "$program_folder/pausa --breaks"
wait "$breaks" 2>/dev/null
close_rest_windows
rm -f /run/user/"$um_uid"/systemd/user/pausa.timer.d/pausa-pause.conf

# 17. The hours the user chose: outside them the break is left out quietly
# (its line in the journal, nothing in the history, the timer counting on),
# within them it comes; hours that pass midnight too.
hours_at() { date -d "$1 minutes" +%H:%M; }
# The first span of the offsets (in minutes from now) that passes midnight
# or not, as asked: near midnight one of each pair may not.
span_of() { # PASSES(yes|no) "FROM TO"...
    local passes=$1 pair from to
    shift
    for pair in "$@"; do
        from=$(hours_at "${pair% *}")
        to=$(hours_at "${pair#* }")
        if [[ ($passes == yes && $from > $to) || ($passes == no && $from < $to) ]]; then
            echo "$from-$to"
            return
        fi
    done
}
short_interval 600
as_user systemctl --user enable --now pausa.timer >/dev/null 2>&1
for row in "office hours, now outside|no|+60 +120|-120 -60|no" "office hours, now within|no|-10 +10|-1 +1|yes" \
    "across midnight, now outside|yes|+10 -10|+1 -1|no" "across midnight, now within|yes|-60 -120|+120 +60|yes"; do
    IFS='|' read -r name passes first second comes <<<"$row"
    span=$(span_of "$passes" "$first" "$second")
    printf '[Breaks]\nNotice=0\nHours=%s\n' "$span" >"$um_home/.config/Pausa/Pausa.ini"
    chown -R "$um_user:" "$um_home/.config"
    records=$(sqlite3 "$history" "SELECT count(*) FROM breaks")
    as_user systemctl --user start pausa.service
    if [[ $comes == yes ]]; then
        if wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'; then
            say PASS "hours: $name" "Hours=$span at $(date +%H:%M): the rest window came"
        else
            say FAIL "hours: $name" "Hours=$span at $(date +%H:%M): no rest window, \"$(said)\""
        fi
        close_rest_windows
    else
        wait_for 15 service_over
        sleep 0.5
        if [[ $(said) == "Not now: outside your hours." && -z $(visible_windows Pausa) &&
            $(sqlite3 "$history" "SELECT count(*) FROM breaks") == "$records" &&
            $(as_user systemctl --user show -p SubState --value pausa.timer) == waiting ]]; then
            say PASS "hours: $name" "Hours=$span at $(date +%H:%M): \"$(said)\", no rest window, nothing kept, pausa.timer waiting"
        else
            say FAIL "hours: $name" "Hours=$span at $(date +%H:%M): \"$(said)\", windows $(rest_windows), records $records then $(sqlite3 "$history" "SELECT count(*) FROM breaks")"
        fi
    fi
done
printf '[Breaks]\nNotice=0\n' >"$um_home/.config/Pausa/Pausa.ini"

# 18. Short breaks: one comes by itself (every 4 s here, a user's drop-in),
# leaves the keyboard with the user's own window, goes by itself after its
# seconds, and is kept; the next counts from its end.
short_interval 600
as_user systemctl --user restart pausa.timer
printf '[Breaks]\nNotice=0\n[Short]\nSeconds=10\n' >"$um_home/.config/Pausa/Pausa.ini"
mkdir -p "$um_home/.config/systemd/user/pausa-short.timer.d"
printf '[Timer]\nOnActiveSec=\nOnActiveSec=4s\nAccuracySec=1s\n' \
    >"$um_home/.config/systemd/user/pausa-short.timer.d/zz-test.conf"
chown -R "$um_user:" "$um_home/.config"
as_user systemctl --user daemon-reload
short_kept() { sqlite3 "$history" "SELECT count(*) FROM breaks WHERE outcome = 'short'"; }
before_short=$(short_kept)
xev -name typist -event keyboard >"$work/typist" 2>&1 &
typist=$!
wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --name "^typist$" 2>/dev/null) ]]'
xdotool search --onlyvisible --name "^typist$" windowactivate --sync 2>/dev/null
as_user systemctl --user start pausa-short.timer
came=no
wait_for 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Short Break$" 2>/dev/null) ]]' && came=yes
xdotool type --delay 50 "$(printf 'a%.0s' $(seq 40))"
sleep 0.3
reached=$(grep -c KeyPress "$work/typist")
start=$(now)
gone=no
wait_for 15 bash -c '[[ -z $(xdotool search --onlyvisible --name "^Short Break$" 2>/dev/null) ]]' && gone=yes
lasted=$(elapsed "$start")
# Off again before the next one comes, and this one's service over (its
# end cue played out).
as_user systemctl --user stop pausa-short.timer
for _ in $(seq 50); do [[ $(state pausa-short.service) == inactive ]] && break; sleep 0.2; done
wait_for 5 bash -c "[[ \$(sqlite3 '$history' \"SELECT count(*) FROM breaks WHERE outcome = 'short'\") -gt $before_short ]]"
kill "$typist" 2>/dev/null
wait "$typist" 2>/dev/null
if [[ $came == yes && $gone == yes ]] && ((reached == 40 && $(short_kept) == before_short + 1)); then
    say PASS "a short break by itself" "the Short Break window came; 40 of 40 keys typed meanwhile reached the user's window; it went by itself; short kept"
else
    say FAIL "a short break by itself" "came $came, gone $gone after $lasted s, $reached of 40 keys, short $before_short then $(short_kept); $(um_journal pausa-short.service | tail -n 3 | tr '\n' ' ')"
fi

# 19. A short break due within 5 minutes before a rest period is left out.
short_interval 120
as_user systemctl --user restart pausa.timer
# The manager settled after its reload, as when a short break's timer fires.
sleep 1
as_user systemctl --user start pausa-short.service
wait_for 10 bash -c '[[ $(journalctl --no-pager -q -o cat _SYSTEMD_USER_UNIT=pausa-short.service + USER_UNIT=pausa-short.service | grep -c "rest break comes within") -ge 1 ]]'
short_said=$(um_journal pausa-short.service | grep -E '^Not now' | tail -n1)
if [[ $short_said == "Not now: a rest break comes within 5 minutes." && -z $(visible_windows "Short Break") ]]; then
    say PASS "no short break just before a rest period" "the rest period due in 2 minutes: \"$short_said\", no Short Break window"
else
    say FAIL "no short break just before a rest period" "\"$short_said\", windows $(visible_windows "Short Break" | wc -l); $(um_journal pausa-short.service | tail -n 4 | tr '\n' ' ')"
fi

# 20. A rest period, however started, counts the short breaks anew from
# its end.
short_interval 600
as_user systemctl --user restart pausa.timer
rm -f "$um_home/.config/systemd/user/pausa-short.timer.d/zz-test.conf"
as_user systemctl --user daemon-reload
as_user systemctl --user start pausa-short.timer
short_since() { as_user systemctl --user show -p InactiveExitTimestampMonotonic --value pausa-short.timer; }
short_before=$(short_since)
sleep 1
as_user "$program_folder/pausa" >/dev/null 2>&1 &
wait_for 20 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$" 2>/dev/null) ]]'
close_rest_windows
wait_for 10 bash -c "[[ \$(pgrep -u $um_user -x pausa | wc -l) == 0 ]]"
short_after=$(short_since)
if ((short_after > short_before)) && [[ $(state pausa-short.timer) == active ]]; then
    say PASS "a rest period restarts the short count" "pausa-short.timer started anew as the rest period ended ($(((short_after - short_before) / 1000)) ms after its earlier start)"
else
    say FAIL "a rest period restarts the short count" "short timer since $short_before, then $short_after, $(state pausa-short.timer)"
fi
as_user systemctl --user stop pausa-short.timer

echo "RESULT $failures"
exit $((failures > 0))
