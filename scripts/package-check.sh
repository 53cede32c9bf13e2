#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian
# package, installs it, and starts the installed program offscreen for a few
# seconds to prove that it finds its media. The package is removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

desktop-file-validate data/org.pausa.Pausa.desktop
appstreamcli validate --no-net --pedantic data/org.pausa.Pausa.metainfo.xml

(cd "$build" && rm -f pausa_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/pausa_*.deb)
echo "Installing $package"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "./$package" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq pausa >/dev/null' EXIT

for file in /usr/bin/pausa /usr/lib/pausa/pausa.avi /usr/share/applications/org.pausa.Pausa.desktop \
    /usr/share/icons/hicolor/scalable/apps/org.pausa.Pausa.svg /usr/share/icons/hicolor/48x48/apps/org.pausa.Pausa.png; do
    [[ -e $file ]] || { echo "missing after install: $file"; exit 1; }
done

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
