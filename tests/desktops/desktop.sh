#!/usr/bin/env bash
# The real program on a real desktop: a whole default period with the clock
# sped up 120 times (a minute passes in half a second), measured by the outer
# frames the window manager draws. Start centred on the primary monitor, the
# corner at the primary monitor's corner, the comic window centred on it, the
# end centred on it; then closing through the window manager ends the program
# with exit code 0. Under openbox also: minimising any of the three windows
# is undone, and a minimised Options dialog can still be used.
#
# Usage: desktop.sh PAUSA DESKTOP LAYOUT
#   DESKTOP  openbox | xfwm4 | icewm | metacity | i3 | mutter-wayland | sway
#   LAYOUT   one       one 1280 × 1024 monitor
#            two       LEFT 1280 × 1024 at +0+0, the primary RIGHT at +1280+0
#            two-lower LEFT at +0+0, the primary RIGHT at +1280+200
# Starts its own X server (Xvfb, or XWayland inside a headless GNOME mutter
# or sway session) and prints one line per check: PASS or FAIL, the desktop,
# the layout, the check and what it measured. Exits 1 if a check failed, 77 if
# the desktop cannot run here.
#
# i3 and sway publish no frame extents: their frames are measured in the
# layout tree their IPC socket gives (i3-msg, swaymsg -t get_tree). sway
# refuses to run as root, so where the test runs as root, sway, the program
# and everything that talks to them run as an unprivileged user the test
# creates (pausa-desktop).
set -uo pipefail
program=$(realpath "$1")
desktop=$2
layout=$3
work=$(mktemp -d)
failures=0
pids=()
cleanup() {
    # faketime runs the program as its child: end what runs from the work folder too.
    pkill -9 -f "$work/" 2>/dev/null
    end_descendants
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

say() { # RESULT CHECK WHAT
    echo "$1 | $desktop | $layout | $2 | $3"
    [[ $1 == FAIL ]] && failures=$((failures + 1))
    return 0
}

# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"

# --- The desktop ------------------------------------------------------------

case $layout in
one) screen=1280x1024 monitors=() ;;
two) screen=2560x1024 monitors=("LEFT 1280/338x1024/270+0+0" "*RIGHT 1280/338x1024/270+1280+0") ;;
two-lower) screen=2560x1224 monitors=("LEFT 1280/338x1024/270+0+0" "*RIGHT 1280/338x1024/270+1280+200") ;;
*) echo "unknown layout $layout" >&2; exit 2 ;;
esac

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

start_x() {
    # -noreset: the server must outlive xrandr's short connections, or it
    # resets and forgets the monitors.
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    wait_for 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; exit 77; }
    export DISPLAY=:$(cat "$work/display")
}

start_window_manager() {
    case $desktop in
    openbox) openbox ;;
    # xfwm4 reads its settings over D-Bus (xfconfd), so it gets a session bus.
    xfwm4) dbus-run-session -- xfwm4 --compositor=off ;;
    icewm) icewm ;;
    metacity) metacity --replace ;;
    # i3's own defaults, without its first-run wizard: a config of one line.
    i3) printf 'font pango:DejaVu Sans 8\n' >"$work/i3.config" && i3 -c "$work/i3.config" ;;
    esac >"$work/wm.log" 2>&1 &
    pids+=($!)
    # The window manager has taken over once it names itself on the root window.
    wait_for 15 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "$desktop did not start" >&2; cat "$work/wm.log" >&2; exit 77; }
    sleep 0.5
}

set_monitors() {
    for monitor in "${monitors[@]}"; do
        # shellcheck disable=SC2086
        xrandr --setmonitor $monitor none || { echo "xrandr --setmonitor failed" >&2; exit 77; }
    done
}

# shellcheck source=../support/sway.sh
source "$(dirname "$0")/../support/sway.sh"

if [[ $desktop == sway ]]; then
    start_sway
elif [[ $desktop == mutter-wayland ]]; then
    command -v mutter >/dev/null || { echo "mutter is not installed" >&2; exit 77; }
    export WAYLAND_DISPLAY=pausa-wayland-$$
    sizes=(--virtual-monitor 1280x1024)
    [[ $layout != one ]] && sizes+=(--virtual-monitor 1280x1024)
    dbus-run-session -- mutter --headless --wayland --wayland-display="$WAYLAND_DISPLAY" \
        "${sizes[@]}" >"$work/mutter.log" 2>&1 &
    pids+=($!)
    # mutter starts XWayland and says which display it opened.
    wait_for 30 grep -qE "Using public X11 display :[0-9]+" "$work/mutter.log" ||
        { echo "mutter did not start XWayland:" >&2; cat "$work/mutter.log" >&2; exit 77; }
    DISPLAY=$(grep -oE "Using public X11 display :[0-9]+" "$work/mutter.log" | head -n1 | grep -oE ":[0-9]+")
    export DISPLAY
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
    export XAUTHORITY
    wait_for 15 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        { echo "XWayland did not answer" >&2; cat "$work/mutter.log" >&2; exit 77; }
else
    start_x
    start_window_manager
    set_monitors
fi

echo "INFO | $desktop | $layout | monitors | $(as_user xrandr --listmonitors 2>/dev/null | tail -n +2 | sed 's/^ *//' | paste -sd';')"

# --- Measuring --------------------------------------------------------------

# The primary monitor: x y width height.
primary() {
    local line
    line=$(as_user xrandr --listmonitors 2>/dev/null | grep -E '^ *[0-9]+: \+\*' | head -n1)
    [[ -z $line ]] && line=$(as_user xrandr --listmonitors 2>/dev/null | grep -E '^ *0: ' | head -n1)
    if [[ $line =~ ([0-9]+)/[0-9]+x([0-9]+)/[0-9]+\+([0-9]+)\+([0-9]+) ]]; then
        echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    else
        read -r w h < <(as_user xdotool getdisplaygeometry)
        echo "0 0 $w $h"
    fi
}

window_of() { # TITLE: the visible window with exactly this title
    as_user xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# The outer frame of the X11 window in the layout tree of i3 or sway: i3's
# container holds its title bar, sway's lists it apart, above the container.
tree_outer() { # ID
    local ipc=i3-msg
    [[ $desktop == sway ]] && ipc=swaymsg
    as_user $ipc -t get_tree | python3 -c '
import json, sys
window, sway = int(sys.argv[1]), sys.argv[2] == "sway"
def find(node):
    if node.get("window") == window:
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
con = find(json.load(sys.stdin))
if not con:
    sys.exit(1)
r, title = con["rect"], con["deco_rect"]["height"] if sway else 0
print(r["x"], r["y"] - title, r["width"], r["height"] + title)' "$1" "$desktop"
}

# The outer frame of a window: x y width height, from the client's place
# (xwininfo: xdotool counts a reparenting frame's offset twice) and the
# frame extents the window manager publishes.
outer() {
    local id=$1 info x y w h extents l r t b
    if [[ $desktop == i3 || $desktop == sway ]]; then
        tree_outer "$id"
        return
    fi
    info=$(xwininfo -id "$id" 2>/dev/null) || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Sets x y w h to the outer frame of the window titled $1, and px py pw ph
# to the primary monitor.
measure_window() {
    local id frame
    id=$(window_of "$1") && [[ -n $id ]] || return 1
    frame=$(outer "$id") || return 1
    read -r x y w h <<<"$frame"
    read -r px py pw ph < <(primary)
}

# Centred on the primary monitor by the outer frame, a pixel of slack for a
# half twip rounded either way.
centred() {
    local px py pw ph x y w h
    measure_window "$1" || return 1
    local dx=$((2 * (x - px) + w - pw)) dy=$((2 * (y - py) + h - ph))
    measured="outer $w×$h at $x,$y on $pw×$ph+$px+$py"
    ((${dx#-} <= 2 && ${dy#-} <= 2))
}

at_corner() {
    local px py pw ph x y w h
    measure_window "$1" || return 1
    measured="outer corner at $x,$y, primary corner at $px,$py"
    ((x == px && y == py))
}

# At the first failed check, what the desktop and the program were doing:
# the visible windows, the program's state and where each of its threads
# stood.
diagnose() {
    [[ -n ${diagnosed:-} ]] && return 0
    diagnosed=1
    local id titles=() program_pid
    for id in $(as_user xdotool search --onlyvisible --name . 2>/dev/null); do
        titles+=("$(as_user xdotool getwindowname "$id" 2>/dev/null)")
    done
    echo "INFO | $desktop | $layout | visible windows | $(IFS=';'; echo "${titles[*]}")"
    program_pid=$(pgrep -f "^$work/folder/pausa" | head -n1)
    if [[ -z $program_pid ]]; then
        echo "INFO | $desktop | $layout | the program | not running: $(tr '\n' ' ' <"$work/pausa.log" | cut -c1-300)"
        return 0
    fi
    echo "INFO | $desktop | $layout | the program | $(ps -o stat=,etime=,time= -p "$program_pid") $(tr '\n' ' ' <"$work/pausa.log" | cut -c1-300)"
    timeout 30 gdb -p "$program_pid" -batch -ex "thread apply all bt 12" 2>/dev/null |
        grep -E '^(Thread|#)' | sed "s/^/INFO | $desktop | $layout | stack | /"
    return 0
}

check() { # NAME SECONDS COMMAND...
    local name=$1 seconds=$2
    shift 2
    measured=""
    if wait_for "$seconds" "$@"; then
        say PASS "$name" "$measured"
    else
        say FAIL "$name" "$measured"
        diagnose
    fi
}

comic_window() {
    as_user xdotool search --onlyvisible --name '^Comic' 2>/dev/null | head -n1
}
comic_centred() {
    local id title
    id=$(comic_window) && [[ -n $id ]] || return 1
    title=$(as_user xdotool getwindowname "$id")
    centred "$title"
}
no_comic() { [[ -z $(comic_window) ]]; }
shown() { [[ -n $(window_of "$1") ]]; }
not_shown() { [[ -z $(window_of "$1") ]]; }

# --- A whole period ---------------------------------------------------------

mkdir -p "$work/folder"
cp "$program" "$(dirname "$program")"/{pausa-decoder,pausa-history.so,startpau.wav,endpau.wav,pausa.avi,comic1-stretch.bmp} "$work/folder/"
# A minute in two seconds: the comic window then lives six seconds, long
# enough for a look at the window manager's tree (under i3 and sway a client
# of their socket, then python), for a decoder to start and for the checks'
# polling, on a machine whose cores are busy with something else.
speed=30
[[ $desktop == sway ]] && chown -R pausa-desktop "$work/folder" 2>/dev/null

# On one monitor the period is one the timer started, while the user types
# into a window of their own: every key they type reaches it, across the
# rest window's start, the comic point and the end, and no Options dialog
# opens; a click on the button then opens it.
mode=()
if [[ $layout == one ]]; then
    as_user xev -name typist -event keyboard >"$work/typist.log" 2>&1 &
    pids+=($!)
    wait_for 10 shown typist
    typist=$(window_of typist)
    if [[ $desktop == sway ]]; then
        as_user swaymsg "[title=\"^typist$\"] focus" >/dev/null
    else
        as_user xdotool windowactivate --sync "$typist" 2>/dev/null || as_user xdotool windowfocus "$typist"
    fi
    sleep 0.3
    # 50 ms apart, for 26 s: past the end of the period at this speed.
    keys=520
    as_user xdotool type --delay 50 "$(printf 'a%.0s' $(seq $keys))" 2>/dev/null &
    typing=$!
    sleep 0.5
    mode=(--scheduled)
    # Announced a minute ahead, as by default: two seconds at this speed, in
    # the heads-up window (no notification server here), typed across too.
    mkdir -p "$XDG_CONFIG_HOME/Pausa"
    printf '[Breaks]\nNotice=60\n' >"$XDG_CONFIG_HOME/Pausa/Pausa.ini"
    [[ $desktop == sway ]] && chown -R pausa-desktop "$XDG_CONFIG_HOME"
fi
WAYLAND_DISPLAY= as_user faketime -f "+0 x$speed" "$work/folder/pausa" "${mode[@]}" >"$work/pausa.log" 2>&1 &
pausa=$!
pids+=($pausa)
((${#mode[@]})) && check "announced in the heads-up window" 10 shown "A break soon"
check "starts centred" 10 centred Pausa
check "the corner at the comic point" 30 at_corner Pausa
check "comic window centred" 10 comic_centred
check "the end: comic window closed" 20 no_comic
check "the end: centred" 10 centred Pausa
if [[ -n ${typing:-} ]]; then
    wait "$typing"
    sleep 0.5
    reached=$(grep -c KeyPress "$work/typist.log")
    if ((reached == keys)) && [[ -z $(window_of Options) ]]; then
        say PASS "every key typed reaches the user's window" "$reached of $keys keys, no Options"
    else
        say FAIL "every key typed reaches the user's window" "$reached of $keys keys$([[ -n $(window_of Options) ]] && echo ", Options open")"
        diagnose
    fi
    rest=$(window_of Pausa)
    read -r rx ry rw _ < <(outer "$rest")
    # The button spans the top of the inner area, below the title bar.
    if [[ $desktop == sway ]]; then
        # XWayland takes its pointer from the compositor's seat, and headless
        # sway's seat has none, nor do keys sent through XTEST reach a Qt
        # window it focuses: the desktop's own switching to the window, and
        # the focus sway then gives it.
        as_user swaymsg '[title="^Pausa$"] focus' >/dev/null
        sway_focused() {
            as_user swaymsg -t get_tree | python3 -c '
import json, sys
def focused(node):
    if node.get("focused"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if found := focused(child):
            return found
sys.exit(0 if (focused(json.load(sys.stdin)) or {}).get("name") == "Pausa" else 1)'
        }
        check "switching to the rest window gives it the keyboard" 5 sway_focused
    else
        as_user xdotool mousemove $((rx + rw / 2)) $((ry + 40)) click 1 2>/dev/null
        check "a click on the button opens Options" 5 shown Options
        # It has the keyboard: Escape closes it.
        as_user xdotool key Escape 2>/dev/null
        check "Escape closes Options" 5 not_shown Options
    fi
fi
if [[ $desktop == sway ]]; then
    # sway does not take the close message wmctrl sends; its own kill
    # command asks the window to close as a click on a close box would.
    as_user swaymsg '[title="^Pausa$"] kill' >/dev/null
else
    wmctrl -c Pausa
fi
status=0
wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null" || status=timeout
# What the program said of the desktop on stderr.
grep -E "window not placed" "$work/pausa.log" | sed "s/^/INFO | $desktop | $layout | the program said | /" || true
[[ $status == 0 ]] && { wait $pausa; status=$?; }
if [[ $status == 0 ]]; then
    say PASS "closed by the window manager" "exit code 0"
else
    say FAIL "closed by the window manager" "exit code $status"
    cat "$work/pausa.log"
fi

# --- Minimising, where the window manager allows it --------------------------

viewable() { # ID: mapped, viewable and not hidden
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable" &&
        ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}
minimise_and_check() { # NAME ID
    xdotool windowminimize "$2" 2>/dev/null
    sleep 0.5
    check "minimising $1 is undone" 5 viewable "$2"
}

if [[ $desktop == openbox && $layout == one ]]; then
    # Ten times faster: a tick every six seconds, time enough to edit.
    faketime -f "+0 x10" "$work/folder/pausa" >"$work/pausa.log" 2>&1 &
    pausa=$!
    pids+=($pausa)
    wait_for 10 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Pausa$") ]]'
    rest=$(window_of Pausa)
    minimise_and_check "the rest window" "$rest"
    xdotool windowactivate --sync "$rest" 2>/dev/null
    xdotool key --clearmodifiers Return # the focused button opens Options
    check "Enter on the button opens Options" 5 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Options$") ]]'
    options=$(window_of Options)
    minimise_and_check "Options" "$options"
    # Still usable: 4 minutes left, so the next tick meets the comic point.
    xdotool windowactivate --sync "$options" 2>/dev/null
    xdotool type --delay 50 4
    xdotool key Return
    check "Options edited and closed after the minimise" 5 bash -c '[[ -z $(xdotool search --onlyvisible --name "^Options$") ]]'
    check "the edited count meets the comic point" 15 bash -c '[[ -n $(xdotool search --onlyvisible --name "^Comic") ]]'
    comic=$(comic_window)
    minimise_and_check "the comic window" "$comic"
    wmctrl -c Pausa
    wait $pausa
fi

((failures == 0))
