#!/usr/bin/env bash
# The real program under a window manager, its clock sped up, with one photo
# as cameras save them: a portrait photo stored sideways with an orientation
# tag, and a photo in Adobe RGB with its profile. The comic window must show
# the photo upright and in screen colours, its inner area the photo's size:
# what the screen shows is compared with ImageMagick's own upright, sRGB
# rendering of the same file.
#
# Usage: photo_x11.sh <the pausa executable>; needs DISPLAY with a window
# manager (the x11 stage of scripts/run-tests.sh), faketime, xdotool,
# wmctrl, ImageMagick and the colour profiles of colord-data.
set -euo pipefail
program=$1
source_folder=$(dirname "$program")
work=$(mktemp -d)
trap 'end_descendants; pkill -9 -f "$work/" 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"
srgb=/usr/share/color/icc/colord/sRGB.icc
adobe=/usr/share/color/icc/colord/AdobeRGB1998.icc

# A picture no turn leaves the same, 160 × 120 as stored.
base_picture() { # PATH
    convert -size 160x120 xc:white -fill red -draw "rectangle 0,0 63,31" \
        -fill blue -draw "rectangle 96,88 159,119" -fill '#00c000' -draw "rectangle 16,32 47,119" "$1"
}

make_photo() { # KIND PATH
    case $1 in
    turned)
        # ImageMagick writes the orientation into the EXIF block a JPEG has.
        printf 'Exif\0\0II*\0\010\0\0\0\001\0\022\001\003\0\001\0\0\0\001\0\0\0\0\0\0\0' >"$2.app1"
        base_picture "$2.png"
        convert "$2.png" -profile "$2.app1" -quality 95 "$2.tagged.jpg"
        convert "$2.tagged.jpg" -orient RightTop "$2"
        ;;
    adobe)
        base_picture "$2.png"
        convert "$2.png" -profile "$srgb" -profile "$adobe" -quality 100 "$2"
        ;;
    esac
    rm -f "$2".*
}

run() { # ROW KIND EXPECTED-SIZE
    local row=$1 kind=$2 size=$3
    local folder=$work/$kind
    mkdir -p "$folder/config"
    cp "$program" "$source_folder"/{startpau.wav,endpau.wav,pausa.avi,pausa-decoder,pausa-history.so} "$folder/"
    local name=0-photo.jpg
    make_photo "$kind" "$folder/$name"
    convert "$folder/$name" -auto-orient -profile "$srgb" "$folder/expected.ppm"
    # Sped up 40 times: the comic phase, three minutes, lasts 4.5 seconds,
    # time enough to find and capture its window on a busy machine (at 120
    # times, 1.5 seconds were sometimes not).
    XDG_CONFIG_HOME=$folder/config faketime -f "+0 x40" "$folder/pausa" 2>"$folder/stderr" &
    local pausa=$!

    local problem= id= shown_size= differing=
    wait_for 20 bash -c "[[ -n \$(xdotool search --onlyvisible --name '^Comic - $name\$') ]]" ||
        problem="no comic window"
    if [[ -z $problem ]]; then
        id=$(visible_windows "Comic - $name" | head -n1)
        sleep 0.5 # the picture is drawn after the window maps
        # Bounded: import can wait forever on a window that went meanwhile.
        if timeout 10 import -silent -window "$id" "$folder/shown.ppm"; then
            shown_size=$(identify -format '%wx%h' "$folder/shown.ppm")
            [[ $shown_size == "$size" ]] || problem="the window's inner area is $shown_size, not $size"
        else
            problem="the window could not be captured"
        fi
    fi
    if [[ -z $problem ]]; then
        # Pixels off by more than 2 % in a channel: JPEG decoders and colour
        # conversions round a little differently, a turn or a colour space
        # ignored changes many pixels by far more.
        differing=$(compare -metric AE -fuzz 2% "$folder/shown.ppm" "$folder/expected.ppm" null: 2>&1 || true)
        [[ $differing == 0 ]] || problem="$differing pixels differ from ImageMagick's rendering"
    fi
    wmctrl -c Pausa || true
    wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null" || kill -9 "$pausa"
    if [[ -z $problem ]]; then
        echo "PASS | $row | shown $shown_size, every pixel within 2 % of ImageMagick's upright sRGB rendering"
    else
        echo "FAIL | $row | $problem"
        sed 's/^/    /' "$folder/stderr" | tail -n 5
        failures=$((failures + 1))
    fi
}

run "a portrait photo stored sideways (orientation 6)" turned 120x160
run "a photo in Adobe RGB with its profile" adobe 160x120
((failures == 0))
