#!/usr/bin/env bash
# Installs the Debian packages Pausa needs to build, run and test.
# Only packages that are missing are installed, so a second run is quick.
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config clang-format clang libclang-rt-14-dev
    qt6-base-dev qt6-svg-dev libgl-dev
    libcanberra-dev libcanberra-pulse
    libbenchmark-dev libx11-dev
    libwmf-dev libseccomp-dev libexpat1-dev libjpeg-dev libfreetype-dev libpng-dev zlib1g-dev
    libheif-dev libjxl-dev qt6-image-formats-plugins
    # translations: Qt Linguist's tools, and Qt's own translations of its texts
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # run: a sound server, fonts and a substitute for Tahoma
    pulseaudio pulseaudio-utils fonts-dejavu-core fonts-liberation fontconfig
    # fonts for the languages the program speaks: Arabic, Hebrew, Japanese,
    # Chinese and Korean
    fonts-noto-core fonts-noto-cjk
    # the history of breaks: SQLite through Qt SQL, and SQLite's own header
    # for its busy handler
    libqt6sql6-sqlite libsqlite3-dev
    # a real systemd user manager for the schedule's tests: its session bus,
    # SQLite's shell to read the history it leaves, and bc for its timings
    dbus-user-session sqlite3 bc
    # the Debian package: Debian's build tools, its checkers (lintian,
    # hardening-check), its test runner and the reproducibility tools
    dpkg-dev debhelper devscripts autopkgtest reprotest diffoscope-minimal
    desktop-file-utils appstream lintian groff-base man-db
    # test rigs: a real X server with a window manager, a fast clock
    xvfb xauth openbox x11-utils xdotool wmctrl imagemagick faketime ffmpeg python3
    # other programs' encoders and decoders of today's picture formats, which
    # the picture tests make and check files with
    webp libheif-examples libavif-bin libjxl-tools
    # colour profiles the photo tests convert with
    icc-profiles-free colord-data
    # the desktops the program is tried on: five X11 window managers, GNOME's
    # compositor and sway as Wayland sessions with XWayland, two monitors
    # through RandR
    xfwm4 icewm metacity i3-wm mutter sway xwayland x11-xserver-utils dbus
    # a real notification server, which a break's announcement is shown by
    dunst
    # the XDG desktop portal's published interfaces, which the tests' fake
    # portal is made from
    xdg-desktop-portal-dev
    # what a screen reader reads, through AT-SPI
    at-spi2-core python3-pyatspi
    # the break condition program: the X screen saver extension, GSettings,
    # the sound server's recording streams; GNOME's notification settings,
    # systemd's unit checker and a native Wayland window for its tests
    libxcb1-dev libxcb-screensaver0-dev libglib2.0-dev libpulse-dev gsettings-desktop-schemas systemd
    weston
    # the appearance tests: GNOME's settings written as its own tool writes them
    libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
