#!/usr/bin/env bash
# The real program read as a screen reader reads it: through AT-SPI, on a
# private session bus with its own accessibility bus, under the X server the
# x11 stage gives (DISPLAY). In each language the rest window's button must
# read the minutes left in that language; in English, C and a language there
# is no translation for, exactly "10 Minutes Remaining".
#
# Usage: screenreader_x11.sh <the pausa executable>; needs dbus-daemon,
# at-spi2-core and python3-pyatspi (the system Python's, /usr/bin/python3).
set -euo pipefail
program=$1
command -v dbus-run-session >/dev/null && [[ -x /usr/libexec/at-spi-bus-launcher ]] &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "no AT-SPI here (scripts/install-deps.sh installs it)" >&2; exit 77; }

exec dbus-run-session -- bash -s "$program" <<'INNER'
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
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

row "LANG=C" "10 Minutes Remaining" LANG=C
row "LANG=de_DE.UTF-8" "Noch 10 Minuten" LANG=de_DE.UTF-8
row "LANGUAGE=ja:en" "残り 10 分" LANG=de_DE.UTF-8 LANGUAGE=ja:en
row "an unknown language" "10 Minutes Remaining" LANG=xx_YY.UTF-8
row "LANG=ar_EG.UTF-8" "تبقى 10 دقائق" LANG=ar_EG.UTF-8
((failures == 0))
INNER
