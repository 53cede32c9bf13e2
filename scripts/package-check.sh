#!/usr/bin/env bash
# Validates the desktop entry, the AppStream metadata and the manual page,
# builds the Debian package, has Debian's own checker lintian judge it (any
# error or warning fails), installs it, and starts the installed program offscreen for a few
# seconds to prove that it finds its media. The package is removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

desktop-file-validate data/org.pausa.Pausa.desktop data/org.pausa.Pausa.autostart.desktop
appstreamcli validate --no-net --pedantic data/org.pausa.Pausa.metainfo.xml
# groff's warnings and man's own check of the page as it will be read.
groff -ww -z -man packaging/pausa.1
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l packaging/pausa.1 2>&1 >/dev/null)
if [[ -n $man_warnings ]]; then
    echo "the manual page has warnings:"; echo "$man_warnings"; exit 1
fi

(cd "$build" && rm -f pausa_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/pausa_*.deb)
echo "lintian on $package"
lintian --fail-on error,warning "$package"
echo "Installing $package"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "./$package" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq pausa >/dev/null' EXIT

for file in /usr/bin/pausa /usr/lib/pausa/pausa-decoder /usr/lib/pausa/pausa-condition /usr/lib/pausa/pausa.avi \
    /usr/lib/systemd/user/pausa.service /usr/lib/systemd/user/pausa.timer /usr/lib/systemd/user/pausa-retry.timer \
    /usr/share/applications/org.pausa.Pausa.desktop /etc/xdg/autostart/org.pausa.Pausa.desktop \
    /usr/share/icons/hicolor/scalable/apps/org.pausa.Pausa.svg /usr/share/icons/hicolor/48x48/apps/org.pausa.Pausa.png; do
    [[ -e $file ]] || { echo "missing after install: $file"; exit 1; }
done
# The program's icon is built into it: in the program folder the slideshow
# would take it for a picture.
[[ ! -e /usr/lib/pausa/pausa.ico ]] || { echo "the icon is in the program folder"; exit 1; }

# The package's user units, as systemd's checker judges them for a user
# manager; installed disabled: no link enables them.
runtime=$(mktemp -d)
XDG_RUNTIME_DIR=$runtime systemd-analyze --user verify --man=no \
    /usr/lib/systemd/user/pausa.service /usr/lib/systemd/user/pausa.timer /usr/lib/systemd/user/pausa-retry.timer
rm -rf "$runtime"
grep -q '^ExecStart=/usr/lib/pausa/pausa$' /usr/lib/systemd/user/pausa.service ||
    { echo "the service does not start the installed program"; exit 1; }
echo "The package's user units pass systemd-analyze verify"

log=$(mktemp)
config=$(mktemp -d)
status=0
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen timeout 4 pausa >"$log" 2>&1 || status=$?
if ((status != 124)); then
    echo "the installed program ended early ($status):"; cat "$log"; exit 1
fi
# Any report means a media file was not found or not read.
if grep -E "error [0-9]+" "$log"; then
    echo "the installed program reported an error"; exit 1
fi
echo "The installed program started and found its media"
