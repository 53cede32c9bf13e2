# Shell helpers of the tests that run the real program under X: sourced.

# libfaketime, which speeds up the program's clock here, through the tests'
# own wrapper (tests/support/bin/faketime says what it adds).
faketime_wrapper=$(cd "$(dirname "${BASH_SOURCE[0]}")/bin" && pwd)
case ":$PATH:" in
*":$faketime_wrapper:"*) ;;
*) export PATH="$faketime_wrapper:$PATH" ;;
esac

wait_for() { # SECONDS COMMAND...: until the command succeeds
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

visible_windows() { # TITLE: the ids of the visible windows titled so
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# The rest window's outer frame is centred on the screen (one pixel of slack
# for a half twip rounded either way).
rest_window_centred() {
    local id geometry left top width height extents
    id=$(visible_windows Pausa | head -n1)
    [[ -n $id ]] || return 1
    # xwininfo, not xdotool: xdotool counts a reparenting frame's offset twice.
    geometry=$(xwininfo -id "$id")
    left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
    height=$(sed -n 's/.*Height: *//p' <<<"$geometry")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    local fl fr ft fb
    IFS=, read -r fl fr ft fb <<<"$extents"
    local screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    local dx=$((2 * (left - fl) + width + fl + fr - screen_width))
    local dy=$((2 * (top - ft) + height + ft + fb - screen_height))
    ((${dx#-} <= 2 && ${dy#-} <= 2))
}

# Every process this script started, and what those started in turn (a
# server, a window manager, a bus, a program run as another user through
# runuser): ended, deepest first, then killed where one stays. For the
# script's EXIT trap, where errexit may still hold: it never fails.
end_descendants() {
    local all=() pid
    descendants_of() {
        local child
        for child in $(pgrep -P "$1" || true); do
            descendants_of "$child"
            all+=("$child")
        done
    }
    descendants_of $$
    ((${#all[@]})) || return 0
    # Some are gone already (the shells that listed them among them).
    kill "${all[@]}" 2>/dev/null || true
    for pid in "${all[@]}"; do
        wait_for 3 bash -c "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null || true
    done
    return 0
}
