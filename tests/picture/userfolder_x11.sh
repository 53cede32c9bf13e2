#!/usr/bin/env bash
# Pausa as an ordinary user has it: installed (cmake --install) into a
# prefix that user cannot write, its pictures only in the user's own
# $XDG_DATA_HOME/pausa/. Each of today's picture formats, made by another
# program, must show in the comic window as that format's own decoder (or
# ImageMagick) shows it; the user's clip and cues must be the ones used; an
# empty user folder falls back to the program's pictures.
#
# Usage: userfolder_x11.sh <build folder>; needs DISPLAY with a window
# manager (the x11 stage of scripts/run-tests.sh), faketime, xdotool,
# wmctrl, ImageMagick and each format's tools. Run as root, it runs the
# program as an unprivileged user it makes (pausa-desktop).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'end_descendants; pkill -9 -f "$work/" 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
# shellcheck source=../support/x11.sh
source "$(dirname "$0")/../support/x11.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
program=$work/prefix/bin/pausa
program_folder=$(dirname "$(readlink -f "$program")")
chmod -R a-w "$work/prefix"

as_user() { "$@"; }
if [[ $(id -u) == 0 ]]; then
    id pausa-desktop >/dev/null 2>&1 ||
        useradd --system --no-create-home --shell /usr/sbin/nologin pausa-desktop ||
        { echo "no unprivileged user could be made to run the program as" >&2; exit 77; }
    # The user reaches the display through a copy of the server's key.
    if [[ -n ${XAUTHORITY:-} ]]; then
        cp "$XAUTHORITY" "$work/xauthority"
        chown pausa-desktop "$work/xauthority"
        export XAUTHORITY=$work/xauthority
    fi
    chmod 755 "$work"
    as_user() { runuser -u pausa-desktop -- "$@"; }
fi
as_user test ! -w "$program_folder" || { echo "FAIL | the program folder is writable by its user"; exit 1; }

# A picture no turn leaves the same, 160 × 120.
convert -size 160x120 xc:white -fill red -draw "rectangle 0,0 63,31" \
    -fill blue -draw "rectangle 96,88 159,119" -fill '#00c000' -draw "rectangle 16,32 47,119" \
    "$work/base.png"

make_picture() { # FORMAT PATH: the picture made by the format's own encoder
    case $1 in
    png) convert "$work/base.png" "$2" ;;
    # In true colour, as scanners and cameras write it: ImageMagick reads its
    # own palette TIFF of this picture back at 2 bits a channel.
    tiff) convert "$work/base.png" -type TrueColor -compress lzw "$2" ;;
    jpeg) convert "$work/base.png" -quality 95 "$2" ;;
    webp) cwebp -quiet -lossless "$work/base.png" -o "$2" ;;
    heic) heif-enc -q 95 "$work/base.png" -o "$2" >/dev/null ;;
    avif) avifenc -s 10 "$work/base.png" "$2" >/dev/null ;;
    jxl) cjxl -q 100 "$work/base.png" "$2" >/dev/null 2>&1 ;;
    phone)
        # A phone's portrait photo: stored sideways, with an EXIF orientation.
        # (ImageMagick knows the EXIF block by its file's extension, .app1.)
        printf 'Exif\0\0II*\0\010\0\0\0\001\0\022\001\003\0\001\0\0\0\001\0\0\0\0\0\0\0' >"$work/exif.app1"
        convert "$work/base.png" -profile "$work/exif.app1" -quality 95 "$work/tagged.jpg"
        convert "$work/tagged.jpg" -orient RightTop "$2"
        ;;
    esac
}

expected_picture() { # FORMAT PATH OUT: the picture as an independent decoder shows it
    case $1 in
    webp) dwebp -quiet "$2" -ppm -o "$3" ;;
    heic) heif-convert "$2" "$work/reference.png" >/dev/null && convert "$work/reference.png" "$3" ;;
    avif) avifdec "$2" "$work/reference.png" >/dev/null && convert "$work/reference.png" "$3" ;;
    jxl) djxl "$2" "$work/reference.png" >/dev/null 2>&1 && convert "$work/reference.png" "$3" ;;
    *) convert "$2" -auto-orient "$3" ;;
    esac
}

# Starts the installed program as the user, the clock sped up; sets pausa.
home=$work/home
start_pausa() {
    rm -rf "$home/config"
    mkdir -p "$home/config"
    chmod -R a+rwX "$home"
    # Sped up 40 times: the comic phase, three minutes, lasts 4.5 seconds,
    # time enough to find and capture its window on a busy machine (at 120
    # times, 1.5 seconds were sometimes not, beside two builds).
    as_user env XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        faketime -f "+0 x40" "$program" >"$work/stderr" 2>&1 &
    pausa=$!
}
stop_pausa() {
    wmctrl -c Pausa || true
    wait_for 10 bash -c "! kill -0 $pausa 2>/dev/null" || pkill -9 -f "$work/prefix" || true
    wait "$pausa" 2>/dev/null || true
}
say() { # VERDICT ROW WHAT
    echo "$1 | $2 | $3"
    if [[ $1 == FAIL ]]; then
        sed 's/^/    /' "$work/stderr" | tail -n 5
        failures=$((failures + 1))
    fi
}

shows() { # ROW FORMAT NAME SIZE
    local row=$1 format=$2 name=$3 size=$4
    rm -rf "$home"
    mkdir -p "$home/data/pausa"
    make_picture "$format" "$home/data/pausa/$name"
    expected_picture "$format" "$home/data/pausa/$name" "$work/expected.ppm"
    start_pausa
    local problem= id= shown_size= differing=
    wait_for 30 bash -c "[[ -n \$(xdotool search --onlyvisible --name '^Comic - $name\$') ]]" ||
        problem="no comic window"
    if [[ -z $problem ]]; then
        id=$(visible_windows "Comic - $name" | head -n1)
        sleep 0.3 # the picture is drawn after the window maps
        if timeout 10 import -silent -window "$id" "$work/shown.ppm"; then
            shown_size=$(identify -format '%wx%h' "$work/shown.ppm")
            [[ $shown_size == "$size" ]] || problem="the window's inner area is $shown_size, not $size"
        else
            problem="the window could not be captured"
        fi
    fi
    if [[ -z $problem ]]; then
        # Off by more than 2 % in a channel: decoders round colour
        # conversions a little differently; a wrong picture is far off.
        differing=$(compare -metric AE -fuzz 2% "$work/shown.ppm" "$work/expected.ppm" null: 2>&1 || true)
        [[ $differing == 0 ]] || problem="$differing pixels differ from the independent decoder's (at 20,40: $(convert "$work/shown.ppm" -format "%[pixel:p{20,40}]" info:) shown, $(convert "$work/expected.ppm" -format "%[pixel:p{20,40}]" info:) expected)"
    fi
    stop_pausa
    if [[ -z $problem ]]; then
        say PASS "$row" "shown $shown_size, every pixel within 2 % of the independent decoder's"
    else
        say FAIL "$row" "$problem"
    fi
}

shows "PNG, by ImageMagick" png x.png 160x120
shows "TIFF, by ImageMagick" tiff x.tiff 160x120
shows "JPEG named .jpeg, by ImageMagick" jpeg x.jpeg 160x120
shows "WebP, by cwebp, against dwebp" webp x.webp 160x120
shows "HEIC, by heif-enc, against heif-convert" heic x.heic 160x120
shows "AVIF, by avifenc, against avifdec" avif x.avif 160x120
shows "JPEG XL, by cjxl, against djxl" jxl x.jxl 160x120
shows "a phone's portrait photo stored sideways" phone IMG_0001.JPG 120x160

# The user's clip and start cue are the ones read: damaged ones are
# reported by their path in the user's folder.
rm -rf "$home"
mkdir -p "$home/data/pausa"
echo "no clip" >"$home/data/pausa/pausa.avi"
echo "no cue" >"$home/data/pausa/startpau.wav"
start_pausa
if wait_for 15 bash -c "grep -q '$home/data/pausa/pausa.avi' '$work/stderr' && grep -q '$home/data/pausa/startpau.wav' '$work/stderr'"; then
    say PASS "the user's clip and cue" "both read from $home/data/pausa"
else
    say FAIL "the user's clip and cue" "not reported from the user's folder"
fi
pkill -9 -f "$work/prefix" || true
wait "$pausa" 2>/dev/null || true

# An empty folder of the user's: the program's own pictures.
rm -rf "$home"
mkdir -p "$home/data/pausa"
start_pausa
if wait_for 30 bash -c "[[ -n \$(xdotool search --onlyvisible --name '^Comic - ') ]]"; then
    id=$(xdotool search --onlyvisible --name '^Comic - ' | head -n1)
    name=$(xdotool getwindowname "$id")
    name=${name#Comic - }
    if [[ -f $program_folder/$name ]]; then
        say PASS "an empty user folder" "the program's $name shown"
    else
        say FAIL "an empty user folder" "$name is not the program's"
    fi
else
    say FAIL "an empty user folder" "no comic window"
fi
stop_pausa
[[ -z $(ls -A "$home/data/pausa") ]] || say FAIL "the user's folder" "something was written into it"

((failures == 0))
