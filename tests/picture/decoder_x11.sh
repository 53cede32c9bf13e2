#!/usr/bin/env bash
# The real program under a window manager, its clock sped up, with a picture
# that holds a decoder (a JPEG whose scans repeat, a metafile of 200 000
# lines) or a decoder that misbehaves put in the real one's place. Each row:
# the clip keeps playing while the picture decodes, the comic window gets
# exactly one box (or its picture), the period ends on time behind it, and
# the program then closes with 0.
#
# Usage: decoder_x11.sh <the pausa executable> <the stand-in decoder>; needs
# DISPLAY with a window manager (the x11 stage of scripts/run-tests.sh),
# faketime, xdotool, xwininfo, xprop, wmctrl, ImageMagick and python3.
set -Eeuo pipefail
program=$1
standin=$2
source_folder=$(dirname "$program")
work=$(mktemp -d)
trap 'end_descendants; pkill -9 -f "$work/" 2>/dev/null || true; rm -rf "$work"' EXIT
# A command that fails where none may says so, rather than ending the test
# without a word.
trap 'echo "FAIL | line $LINENO | \"$BASH_COMMAND\" failed" >&2' ERR
failures=0
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"

say() { # RESULT ROW WHAT
    echo "$1 | $2 | $3"
}

# How many different pictures the rest window shows in six looks at it.
clip_pictures() {
    local id
    id=$(visible_windows Pausa | head -n1)
    for _ in 1 2 3 4 5 6; do
        # Bounded: import can wait forever on a window that went meanwhile.
        timeout 5 import -silent -window "$id" rgb:- 2>/dev/null | md5sum
        sleep 0.05
    done | sort -u | wc -l
}

make_picture() { # KIND PATH
    case $1 in
    scans)
        # A progressive JPEG of plain grey, its smallest scan repeated until
        # the file holds a megabyte.
        convert -size 4000x4000 xc:gray50 -interlace JPEG -quality 90 "$2.tmp.jpg"
        python3 - "$2.tmp.jpg" "$2" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
end = data.rindex(b"\xff\xd9")
scans, at = [], data.index(b"\xff\xda")
while 0 <= at < end:
    nxt = at + 2 + int.from_bytes(data[at + 2:at + 4], "big")
    while not (data[nxt] == 0xff and data[nxt + 1] != 0 and not 0xd0 <= data[nxt + 1] <= 0xd7):
        nxt += 1
    scan = data[at:nxt]
    if scan[4 + 1 + 2 * scan[4]] > 0:
        scans.append(scan)
    at = data.find(b"\xff\xda", nxt)
smallest = min(scans, key=len)
out = bytearray(data[:end])
while len(out) < 1000000:
    out += smallest
open(sys.argv[2], "wb").write(bytes(out) + b"\xff\xd9")
EOF
        rm -f "$2.tmp.jpg"
        ;;
    lines)
        python3 - "$2" <<'EOF'
import struct, sys
body = bytearray(struct.pack("<HHHIHIH", 1, 9, 0x300, 0, 0, 0, 0))
for i in range(100000):
    body += struct.pack("<IHhh", 5, 0x0214, i % 997, i % 991)  # MoveTo
    body += struct.pack("<IHhh", 5, 0x0213, i % 983, i % 977)  # LineTo
body += struct.pack("<IH", 3, 0)
head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 1000, 1000, 1000, 0)
checksum = 0
for i in range(0, 20, 2):
    checksum ^= struct.unpack_from("<H", head, i)[0]
open(sys.argv[1], "wb").write(head + struct.pack("<H", checksum) + bytes(body))
EOF
        ;;
    *) cp "$source_folder/comic1-stretch.bmp" "$2" ;;
    esac
}

# ROW  PICTURE-KIND  DECODER(real|MODE)  SPEED  BOXES  PERIOD-SECONDS
run() {
    local row=$1 kind=$2 decoder=$3 speed=$4 boxes=$5 period=$6
    local folder=$work/${row// /-}
    mkdir -p "$folder/config"
    cp "$program" "$source_folder"/{startpau.wav,endpau.wav,pausa.avi,pausa-history.so} "$folder/"
    if [[ $decoder == real ]]; then
        cp "$source_folder/pausa-decoder" "$folder/"
    else
        cp "$standin" "$folder/pausa-decoder"
        echo "$decoder" >"$folder/pausa-decoder.mode"
    fi
    local name=0-picture.${kind/scans/jpg}
    name=${name/lines/wmf}
    name=${name/good/bmp}
    make_picture "$kind" "$folder/$name"
    local title="Comic - $name"
    local started=$SECONDS
    XDG_CONFIG_HOME=$folder/config \
        faketime -f "+0 x$speed" "$folder/pausa" 2>"$folder/stderr" &
    local pausa=$!

    local problem=
    wait_for $((period + 10)) bash -c "[[ -n \$(xdotool search --onlyvisible --name '^$title\$') ]]" ||
        problem="no comic window"
    # While the picture decodes (a slow row's decoder works for seconds), the
    # clip goes on.
    local pictures
    pictures=$(clip_pictures)
    ((pictures >= 2)) || problem=${problem:-"the clip stood still ($pictures picture)"}
    wait_for $((period + 15)) rest_window_centred || problem=${problem:-"the period did not end"}
    local ended=$((SECONDS - started))
    sleep 1 # more ticks: nothing else may appear
    local shown
    shown=$(visible_windows "$title" | wc -l)
    ((shown == boxes)) || problem=${problem:-"$shown windows titled '$title' after the end ($boxes expected)"}
    kill -0 "$pausa" 2>/dev/null || problem=${problem:-"the program ended"}
    # Whatever the decoder said, the program stays its own size.
    local resident
    # (faketime runs the program as its child.)
    resident=$(($(ps -o rss= -p "$(pgrep -f -n "^$folder/pausa\$" || echo "$pausa")" 2>/dev/null || echo 0) / 1024))
    ((resident < 200)) || problem=${problem:-"the program grew to $resident MB"}
    if ((boxes > 0)); then
        wmctrl -c "$title" || true # a box already gone is caught below
        wait_for 10 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^$title\$') ]]" ||
            problem=${problem:-"the box did not close"}
    fi
    wmctrl -c Pausa || true # a window already gone is caught below
    local status=0
    wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null" || status=timeout
    [[ $status == 0 ]] && { wait "$pausa" || status=$?; }
    [[ $status == 0 ]] || problem=${problem:-"exit code $status"}
    local message
    message=$(grep -o "error 481 .*" "$folder/stderr" | head -n1 | sed "s|$folder/||" || true)
    if [[ -z $problem ]]; then
        say PASS "$row" "clip played ($pictures pictures), ended centred after ${ended} s, $boxes box(es), ${resident} MB resident, exit 0; ${message:-picture shown}"
    else
        say FAIL "$row" "$problem"
        sed 's/^/    /' "$folder/stderr" | tail -n 5
        failures=$((failures + 1))
    fi
}

# A tick a minute: at 15 times the speed the period lasts 40 s, the comic
# point comes after 28 s, and a 10-second deadline ends before the period.
run "a JPEG whose scans repeat" scans real 15 1 40
# The comic window appears once its picture is drawn: at 15 times the speed
# it lives 12 s, time enough for these lines.
run "a metafile of 200 000 lines" lines real 15 0 40
run "a decoder that crashes" good crash 120 1 5
run "a decoder that never answers" good silent 15 1 40
run "a decoder that says a wrong size" good huge 120 1 5
run "a decoder that sends a short memfd" good short 120 1 5
run "a decoder that sends an unsealed memfd" good unsealed 120 1 5
run "a decoder that answers garbage" good garbage 120 1 5
run "a decoder that says its picture is 21 km wide" good far 120 1 5
((failures == 0))
