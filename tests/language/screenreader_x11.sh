#!/usr/bin/env bash
# The real program read as a screen reader reads it: through AT-SPI, on a
# private session bus with its own accessibility bus, under the X server the
# x11 stage gives (DISPLAY). In each language the rest window's button must
# read the minutes left in that language; in English, C and a language there
# is no translation for, exactly "10 Minutes Remaining".
#
# Usage: screenreader_x11.sh <the pausa executable> <the tests' fake
# notification server>; needs dbus-daemon,
# at-spi2-core and python3-pyatspi (the system Python's, /usr/bin/python3).
set -euo pipefail
program=$1
notifications=$2
command -v dbus-run-session >/dev/null && [[ -x /usr/libexec/at-spi-bus-launcher ]] &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "no AT-SPI here (scripts/install-deps.sh installs it)" >&2; exit 77; }

exec dbus-run-session -- bash -s "$program" "$(dirname "$(realpath "$0")")/../support/x11.sh" "$notifications" <<'INNER'
set -euo pipefail
program=$1
notifications=$3
# shellcheck source=../support/x11.sh
source "$2"
work=$(mktemp -d)
# The AT-SPI bus launcher starts a bus of its own, ended with it.
trap 'end_descendants; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
failures=0

# The name of the rest window's button, as AT-SPI gives it.
read_button() {
    /usr/bin/python3 - <<'PY'
import sys, time, pyatspi
def walk(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            return node.name
        for child in node:
            found = walk(child, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None
for _ in range(50):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "pausa":
            name = walk(app)
            if name:
                print(name)
                sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
PY
}

row() { # ROW EXPECTED VARIABLE=VALUE...
    local row=$1 expected=$2
    shift 2
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" XDG_CONFIG_HOME="$work/config" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/stderr" 2>&1 &
    local pausa=$!
    local read=
    read=$(read_button) || read="(nothing read)"
    kill "$pausa" 2>/dev/null || true
    wait "$pausa" 2>/dev/null || true
    if [[ $read == "$expected" ]]; then
        echo "PASS | $row | reads \"$read\""
    else
        echo "FAIL | $row | reads \"$read\", not \"$expected\""
        failures=$((failures + 1))
    fi
}

# What a screen reader hears while a period runs, its clock 120 times fast
# (a minute in half a second): the button's name once a minute, the comic
# window by its caption and its picture by the file name, a box in full.
hear_period() { # LANG
    LANG=$1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PAUSA="$program" \
        /usr/bin/python3 - <<'PY'
import os, subprocess, pyatspi
from gi.repository import GLib

heard = []      # the rest window's button's names, as each change is told
windows = {}    # the comic window's name, a box's text
pairs = set()   # the comic window's caption and its picture's name, read together
def top(node):
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node
def names(event):
    # The rest window's button alone: a box's button is named as it opens.
    try:
        source = event.source
        if source.getRole() == pyatspi.ROLE_PUSH_BUTTON and top(source).name == "Pausa":
            heard.append(source.name)
    except Exception:
        pass
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        role = node.getRole()
        # What a screen reader reads is what shows: a window loaded and not
        # shown yet (waiting for its first picture) is not read.
        if role == pyatspi.ROLE_IMAGE and top(node).name.startswith("Comic") \
                and node.getState().contains(pyatspi.STATE_SHOWING) \
                and top(node).getState().contains(pyatspi.STATE_SHOWING):
            pairs.add(top(node).name + " | " + node.name)
        if role in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW) \
                and node.name.startswith("Comic"):
            windows.setdefault("window", node.name)
        if role == pyatspi.ROLE_ALERT or (role == pyatspi.ROLE_DIALOG and "Error" in node.name):
            texts = [child.name for child in node if child.getRole() == pyatspi.ROLE_LABEL]
            windows.setdefault("box", " ".join(" ".join(t.split()) for t in texts if t))
        for child in node:
            walk(child, depth + 1)
    except Exception:
        pass
def look():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "pausa":
            walk(app)
    return True
pyatspi.Registry.registerEventListener(names, "object:property-change:accessible-name")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
# faketime runs the program as its child: the whole group is ended below.
pausa = subprocess.Popen(["faketime", "-f", "+0 x120", os.environ["PAUSA"]], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
GLib.timeout_add(200, look)
GLib.timeout_add(9000, lambda: pyatspi.Registry.stop())
try:
    pyatspi.Registry.start()
finally:
    os.killpg(pausa.pid, 9)
for name in heard:
    print("button:", name)
for kind in ("window", "box"):
    print(kind + ":", windows.get(kind, "(nothing)"))
for pair in sorted(pairs):
    print("picture:", pair)
PY
}

# One change of the button's name told a minute, in order, then the end. A
# reader asks for the name when it comes to the change, and one busy with
# the windows that open at the comic point may come to it half a second
# (here, a minute) late: a change read with the next minute's name is heard.
heard_each_minute() { # HEARD EXPECTED
    local got want i
    mapfile -t got < <(grep '^button:' <<<"$1")
    mapfile -t want <<<"$2"
    ((${#got[@]} == ${#want[@]})) || return 1
    for i in "${!want[@]}"; do
        [[ ${got[i]} == "${want[i]}" || ${got[i]} == "${want[i + 1]:-}" ]] || return 1
    done
    [[ ${got[-1]} == "${want[-1]}" ]]
}

# A picture of the user's own that cannot be read: its box is read in full.
mkdir -p "$work/data/pausa"
printf 'not a picture' >"$work/data/pausa/broken.jpg"
heard=$(hear_period C.UTF-8)
echo "$heard"
expected_button=$(for m in 9 8 7 6 5 4 3 2; do echo "button: $m Minutes Remaining"; done
    echo "button: 1 Minute Remaining"; echo "button: Pausa Is Over!")
if heard_each_minute "$heard" "$expected_button"; then
    echo "PASS | the minutes | one name change a minute, then the end"
else
    echo "FAIL | the minutes | heard otherwise"; failures=$((failures + 1))
fi
if grep -qx 'window: Comic - broken.jpg' <<<"$heard" &&
    grep -q "^box: Unexpected Runtime Error '481': Invalid picture: .*/broken.jpg: not a picture of a kind shown here$" <<<"$heard"; then
    echo "PASS | the comic window and its box | named, the box read in full"
else
    echo "FAIL | the comic window and its box"; failures=$((failures + 1))
fi
# In German: the same events in the user's language; the program's own
# pictures, the first of them named.
rm -r "$work/data/pausa"
heard=$(hear_period de_DE.UTF-8)
expected_button=$(for m in 9 8 7 6 5 4 3 2; do echo "button: Noch $m Minuten"; done
    echo "button: Noch 1 Minute"; echo "button: Die Pause ist vorbei!")
if heard_each_minute "$heard" "$expected_button"; then
    echo "PASS | the minutes in German | one name change a minute, then the end"
else
    echo "FAIL | the minutes in German | $(grep '^button:' <<<"$heard" | tr '\n' ';')"
    failures=$((failures + 1))
fi
# A new picture comes every quarter of a second at this speed, and the reader
# may catch the caption's change before the picture's: each picture is read
# by a file name, and the caption and the picture are read alike.
pictures=$(grep '^picture: ' <<<"$heard" || true)
if grep -qE '^picture: Comic - (comic[^ ]+) \| \1$' <<<"$pictures" &&
    ! grep -vqE '^picture: Comic - comic[^ ]+ \| comic[^ ]+$' <<<"$pictures"; then
    echo "PASS | the comic picture | $(tr '\n' ';' <<<"$pictures")"
else
    echo "FAIL | the comic picture | $(grep '^picture:' <<<"$heard")"; failures=$((failures + 1))
fi

# A break of the timer's, announced in the heads-up window (this bus's
# notification server shows no actions, and no other is started for it): a
# reader finds one alert, named and read in full as
# it appears; the seconds that follow change only its label, not what the
# alert itself says.
mkdir -p "$work/announced/Pausa"
printf '[Breaks]\nNotice=30\n' >"$work/announced/Pausa/Pausa.ini"
"$notifications" --no-actions >"$work/notifications" 2>&1 &
wait_for 10 grep -q ready "$work/notifications"
alerts_heard() { # MODE CONFIG: the alerts a reader finds while pausa MODE runs
    XDG_CONFIG_HOME="$2" PAUSA="$program" PAUSA_MODE="$1" /usr/bin/python3 - <<'PY'
import os, subprocess, pyatspi
from gi.repository import GLib

alerts = {}     # each alert of the program's: its name and what it says
changes = []    # changes of an alert's own name or description
def alert_changed(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_ALERT:
            changes.append(event.type)
    except Exception:
        pass
def look():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name.lower() != "pausa":
            continue
        for window in app:
            try:
                if window.getRole() == pyatspi.ROLE_ALERT \
                        and window.getState().contains(pyatspi.STATE_SHOWING):
                    alerts[window.name] = window.description
            except Exception:
                pass
    return True
for kind in ("object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(alert_changed, kind)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
pausa = subprocess.Popen([os.environ["PAUSA"], os.environ["PAUSA_MODE"]], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
GLib.timeout_add(200, look)
GLib.timeout_add(4500, lambda: pyatspi.Registry.stop())
try:
    pyatspi.Registry.start()
finally:
    os.killpg(pausa.pid, 9)
for name, description in alerts.items():
    print("alert:", name, "|", description)
print("changes:", len(changes))
PY
}
heard=$(alerts_heard --scheduled "$work/announced")
if [[ $(grep -c '^alert:' <<<"$heard") == 1 ]] &&
    grep -qE '^alert: A break soon \| Your break begins in (30|29) seconds\.$' <<<"$heard" &&
    grep -qx 'changes: 0' <<<"$heard"; then
    echo "PASS | the heads-up window | $(grep '^alert:' <<<"$heard"), its own words unchanged as the seconds go"
else
    echo "FAIL | the heads-up window | $(tr '\n' ';' <<<"$heard")"; failures=$((failures + 1))
fi

# A short break: one alert, what to do and for how long, heard once; its
# seconds counting down change only its label.
heard=$(alerts_heard --short "$work/announced")
if [[ $(grep -c '^alert:' <<<"$heard") == 1 ]] &&
    grep -qE '^alert: Short Break \| Look at something far away\. 20 seconds left$' <<<"$heard" &&
    grep -qx 'changes: 0' <<<"$heard"; then
    echo "PASS | the short break | $(grep '^alert:' <<<"$heard"), unchanged as the seconds go"
else
    echo "FAIL | the short break | $(tr '\n' ';' <<<"$heard")"; failures=$((failures + 1))
fi

row "LANG=C" "10 Minutes Remaining" LANG=C
row "LANG=de_DE.UTF-8" "Noch 10 Minuten" LANG=de_DE.UTF-8
row "LANGUAGE=ja:en" "残り 10 分" LANG=de_DE.UTF-8 LANGUAGE=ja:en
row "an unknown language" "10 Minutes Remaining" LANG=xx_YY.UTF-8
row "LANG=ar_EG.UTF-8" "تبقى 10 دقائق" LANG=ar_EG.UTF-8
((failures == 0))
INNER
