#!/usr/bin/env bash
# Screenshots of the installer's pages under Wine on a virtual X display, to look at
# the French texts: welcome, licence, folder, progress, end page. Installs into a fresh
# prefix of its own. Keeps the pictures in artifacts/windows/ (git-ignored).
#   bash scripts/windows/captures_installateur.sh INSTALLATEUR.exe
set -euo pipefail

installateur=$(realpath "$1")
cd "$(dirname "$0")/../.."
artefacts=$PWD/artifacts/windows
source scripts/paquets.sh
install_missing xvfb xdotool x11-utils imagemagick wine64 wine

travail=$(mktemp -d)
xvfb_pid=
nettoie() {
    WINEPREFIX=$travail/wine wineserver --kill 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$travail"
}
trap nettoie EXIT
mkdir -p "$artefacts"
export WINEPREFIX=$travail/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d

source scripts/ecran_virtuel.sh
demarre_ecran || { echo "Xvfb did not start" >&2; exit 1; }
wineboot --init >/dev/null 2>&1
wineserver --wait

capture_ecran() { # file
    sleep 1
    import -window root "$artefacts/$1"
    echo "screenshot: artifacts/windows/$1"
}

wine "$installateur" &
id=$(fenetre 'Zapelo' 30) || { echo "no installer window" >&2; exit 1; }
capture_ecran installateur-1-bienvenue.png
xdotool key --window "$id" Return
capture_ecran installateur-2-licence.png
xdotool key --window "$id" Return
capture_ecran installateur-3-dossier.png
xdotool key --window "$id" Return
capture_ecran installateur-4-installation.png
# The uninstaller is the last file the installation writes; then comes the end page.
for _ in $(seq 600); do
    [ -f "$WINEPREFIX/drive_c/Program Files/Zapelo/desinstaller.exe" ] && break
    sleep 0.2
done
sleep 3
capture_ecran installateur-5-fin.png
# Closed without its "Lancer Zapelo": only the installer is looked at here.
wineserver --kill
