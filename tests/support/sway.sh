# Starting a headless sway session for the tests that run the real program
# on it: sourced, after x11.sh, by a script that has set work (its folder),
# XDG_RUNTIME_DIR and pids (the processes to end). sway refuses to run as
# root, so where the test runs as root, sway and everything that talks to it
# run as an unprivileged user made for it (pausa-desktop), through as_user.
# Exits 77 where sway cannot run here. Exports DISPLAY (its XWayland) and
# SWAYSOCK; names its Wayland socket in sway_wayland_display.

# Runs a command as the user the session belongs to.
as_user() { "$@"; }

start_sway() {
    command -v sway >/dev/null || { echo "sway is not installed" >&2; exit 77; }
    if [[ $(id -u) == 0 ]]; then
        id pausa-desktop >/dev/null 2>&1 ||
            useradd --system --no-create-home --shell /usr/sbin/nologin pausa-desktop ||
            { echo "sway refuses root, and no user could be made for it" >&2; exit 77; }
        chown -R pausa-desktop "$work"
        chmod 755 "$work"
        # runuser keeps the environment: the display, the socket, the folders.
        as_user() { runuser -u pausa-desktop -- "$@"; }
    fi
    printf 'xwayland force\noutput HEADLESS-1 resolution 1280x1024 position 0 0\n' >"$work/sway.config"
    chmod 644 "$work/sway.config"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -d -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    pids+=($!)
    wait_for 30 grep -qE "Starting Xwayland on :[0-9]+" "$work/sway.log" ||
        { echo "sway did not start XWayland:" >&2; tail -n 20 "$work/sway.log" >&2; exit 77; }
    DISPLAY=$(grep -oE "Starting Xwayland on :[0-9]+" "$work/sway.log" | head -n1 | grep -oE ":[0-9]+")
    wait_for 15 bash -c "ls '$XDG_RUNTIME_DIR'/sway-ipc.*.sock" >/dev/null 2>&1 ||
        { echo "sway made no IPC socket" >&2; exit 77; }
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
    # Its Wayland socket, for native clients; not exported, so that what
    # runs by default goes to XWayland.
    sway_wayland_display=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n1)
    export DISPLAY SWAYSOCK
    wait_for 15 as_user xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
        { echo "XWayland did not answer" >&2; tail -n 20 "$work/sway.log" >&2; exit 77; }
}

