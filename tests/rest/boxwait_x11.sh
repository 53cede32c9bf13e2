#!/usr/bin/env bash
# The real program under a window manager, with its clock sped up 120 times
# (a minute passes in half a second), and a bad picture that sorts first in
# its folder: at the comic point the comic window's loading reports it in a
# box that nobody answers. The period must end on time behind the box: the
# rest window centred again, no comic window left, at most one box. Then,
# once the box is answered, closing the rest window ends the program with 0.
#
# Usage: boxwait_x11.sh <the pausa executable>; needs DISPLAY with a window
# manager (the x11 stage of scripts/run-tests.sh), faketime, xdotool,
# xwininfo, xprop and wmctrl.
set -euo pipefail
program=$1
source_folder=$(dirname "$program")
work=$(mktemp -d)
# faketime runs the program as its child: end everything started from the
# work folder, or a program left behind keeps ctest waiting.
trap 'end_descendants; pkill -9 -f "$work/" 2>/dev/null || true; rm -rf "$work"' EXIT
pausa=
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"

fail() {
    echo "FAIL ($kind): $*" >&2
    exit 1
}

run_with_bad_picture() {
    kind=$1
    local name=$2
    local folder=$work/$kind
    mkdir -p "$folder/config"
    cp "$program" "$source_folder"/{pausa-decoder,pausa-history.so} "$folder/"
    cp "$source_folder"/{startpau.wav,endpau.wav,pausa.avi,comic1-stretch.bmp} "$folder/"
    python3 - "$kind" "$folder/$name" <<'EOF'
import random, struct, sys
kind, path = sys.argv[1], sys.argv[2]
if kind == "empty icon":
    data = b""
elif kind == "huge gif":
    # A header that claims 40000 x 40000 pixels, then one tiny image.
    data = (b"GIF89a" + struct.pack("<HHBBB", 40000, 40000, 0, 0, 0)
            + b"," + struct.pack("<HHHHB", 0, 0, 40000, 40000, 0)
            + b"\x02\x02\x44\x01\x00;")
else:
    # A placeable header, a metafile header, then records of random bytes
    # with no end record, as a damaged file has them.
    rng = random.Random(12)
    body = struct.pack("<HHHIHIH", 1, 9, 0x300, 0, 0, 0, 0)
    for _ in range(40):
        size = rng.randrange(3, 12)
        body += struct.pack("<IH", size, rng.randrange(0x10000))
        body += bytes(rng.randrange(256) for _ in range(2 * (size - 3)))
    head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 1000, 1000, 1000, 0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack_from("<H", head, i)[0]
    data = head + struct.pack("<H", checksum) + body
open(path, "wb").write(data)
EOF
    local box_title="Comic - $name"
    XDG_CONFIG_HOME=$folder/config faketime -f "+0 x120" "$folder/pausa" 2>"$folder/stderr" &
    pausa=$!

    # Tick 7 comes 3.5 s after the start: the box opens over the comic window.
    wait_for 20 bash -c "[[ -n \$(xdotool search --onlyvisible --name '^$box_title\$') ]]" ||
        fail "no box for the bad picture"
    # Tick 10 comes 1.5 s later, while nobody answers the box.
    wait_for 20 rest_window_centred || fail "the rest window was not centred again"
    sleep 1.5 # three more fake minutes: nothing else may appear
    kill -0 "$pausa" || fail "the program ended"
    local shown
    shown=$(visible_windows "$box_title" | wc -l)
    ((shown == 1)) || fail "$shown windows titled '$box_title' (the box alone expected)"
    [[ -z $(visible_windows 'Comic.*' | grep -vxF "$(visible_windows "$box_title")") ]] ||
        fail "a comic window remains"
    rest_window_centred || fail "the rest window moved after the end"

    # Answered, the box goes, and closing the rest window ends the program.
    wmctrl -c "$box_title"
    wait_for 10 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^$box_title\$') ]]" ||
        fail "the box did not close"
    [[ -z $(visible_windows 'Comic.*') ]] || fail "a comic window came back"
    wmctrl -c Pausa
    local status=0
    wait "$pausa" || status=$?
    pausa=
    ((status == 0)) || fail "exit code $status"
    grep -q "error" "$folder/stderr" || fail "the failure was not logged"
    echo "PASS ($kind): the period ended behind the box; exit code 0"
}

run_with_bad_picture "empty icon" 0-empty.ico
run_with_bad_picture "huge gif" 0-huge.gif
run_with_bad_picture "random metafile" 0-random.wmf
