# A real systemd user manager for the tests, sourced: an unprivileged user
# made for it, its own journald, in a private mount namespace where /run is a
# tmpfs of its own, so that nothing of the machine's /run is seen or changed.
# The script that sources this runs as root inside `unshare -m`; see
# reexec_in_mount_namespace.

um_user=pausa-schedule

# Runs the calling script again in a mount namespace of its own, once.
reexec_in_mount_namespace() { # "$0" "$@"
    if [[ -z ${PAUSA_IN_MOUNT_NAMESPACE:-} ]]; then
        PAUSA_IN_MOUNT_NAMESPACE=1 exec unshare -m --propagation private bash "$@"
    fi
}

um_start() { # WORK: the manager runs, its bus answers
    um_work=$1
    id "$um_user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --shell /usr/sbin/nologin "$um_user"
    um_uid=$(id -u "$um_user")
    um_gid=$(id -g "$um_user")
    um_home=$um_work/home
    mkdir -p "$um_home"
    chown "$um_user:" "$um_home"
    chmod 755 "$um_work"
    # The manager wants /run/systemd/system to believe systemd runs.
    mount -t tmpfs -o mode=755 tmpfs /run
    mkdir -p /run/systemd/system /run/user/"$um_uid"
    chown "$um_user:" /run/user/"$um_uid"
    chmod 700 /run/user/"$um_uid"
    # The journal, kept in /run/log/journal; the audit capabilities dropped,
    # which a namespace cannot have.
    setpriv --bounding-set=-audit_control,-audit_read /lib/systemd/systemd-journald \
        >"$um_work/journald.log" 2>&1 &
    um_journald=$!
    local end=$((SECONDS + 10))
    until [[ -S /run/systemd/journal/socket ]]; do
        ((SECONDS < end)) || { echo "journald did not start" >&2; return 1; }
        sleep 0.05
    done
    # A cgroup of its own, delegated to the user, in both hierarchies.
    um_cgroups=()
    local tree
    for tree in unified systemd; do
        [[ -d /sys/fs/cgroup/$tree ]] || continue
        local group=/sys/fs/cgroup/$tree/pausa-test.slice/user@$um_uid.service
        mkdir -p "$group"
        chown "$um_user:" "$group" "$group"/cgroup.procs
        local file
        for file in cgroup.subtree_control cgroup.threads; do
            [[ -e $group/$file ]] && chown "$um_user:" "$group/$file"
        done
        um_cgroups+=("$group")
    done
    um_start_manager
}

um_start_manager() { # the user manager alone: a new login
    (
        local group
        for group in "${um_cgroups[@]}"; do echo $BASHPID >"$group/cgroup.procs"; done
        exec setpriv --reuid="$um_uid" --regid="$um_gid" --init-groups \
            env -i HOME="$um_home" USER="$um_user" LOGNAME="$um_user" PATH=/usr/bin:/bin \
            LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/"$um_uid" \
            /lib/systemd/systemd --user --log-target=journal
    ) >"$um_work/manager.log" 2>&1 &
    um_manager=$!
    local end=$((SECONDS + 20))
    until [[ $(as_user systemctl --user is-system-running 2>/dev/null) =~ ^(running|degraded)$ ]]; do
        ((SECONDS < end)) || { echo "the user manager did not start" >&2; return 1; }
        sleep 0.1
    done
}

um_stop_manager() { # the user manager and everything it started: a logout
    [[ -n ${um_manager:-} ]] || return 0
    kill -TERM "$um_manager" 2>/dev/null || true
    local end=$((SECONDS + 10))
    while kill -0 "$um_manager" 2>/dev/null && ((SECONDS < end)); do sleep 0.1; done
    kill -KILL "$um_manager" 2>/dev/null || true
    wait "$um_manager" 2>/dev/null || true
    pkill -KILL -u "$um_user" 2>/dev/null || true
    um_manager=
}

um_stop() { # everything, the cgroups removed
    um_stop_manager
    pkill -KILL -u "$um_user" 2>/dev/null || true
    [[ -n ${um_journald:-} ]] && { kill "$um_journald" 2>/dev/null; wait "$um_journald" 2>/dev/null; }
    local group
    for group in "${um_cgroups[@]}"; do
        find "$group" -depth -type d -exec rmdir {} \; 2>/dev/null || true
        rmdir "$(dirname "$group")" 2>/dev/null || true
    done
    true
}

as_user() { # COMMAND...: as the user, in the session's environment
    setpriv --reuid="$um_uid" --regid="$um_gid" --init-groups \
        env -i HOME="$um_home" USER="$um_user" LOGNAME="$um_user" PATH=/usr/bin:/bin \
        LANG=${UM_LANG:-C.UTF-8} XDG_RUNTIME_DIR=/run/user/"$um_uid" \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/"$um_uid"/bus \
        ${DISPLAY:+DISPLAY=$DISPLAY} ${UM_EXTRA_ENV:-} "$@"
}

um_journal() { # UNIT: what the journal holds of the user's unit, messages only
    # By field: --user-unit would match the caller's own uid, root's.
    journalctl --no-pager -q -o cat _SYSTEMD_USER_UNIT="$1" + USER_UNIT="$1" 2>/dev/null
}
export -f um_journal
