#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: the build's emulator for
# its own steps (the catalogue's scrambling) and for ctest.
#   wine.sh PREFIX PROGRAM.exe ARGS...
# PREFIX is a Wine prefix of the build's own, made at its first use; the user's
# ~/.wine is never touched. The prefix has a school's share, \\serveur\classe, a
# folder of its own that Wine serves under that name, for the tests of records kept
# on a share. Wine passes no QT_* variable to a Windows program:
# QT_QPA_PLATFORM goes through as WINEQT_QPA_PLATFORM, which Wine hands on without
# its WINE. A Qt Test program (ZAPELO_QTTEST set) prints nothing to a pipe under
# Wine: its results are written to a file, then shown.
set -euo pipefail

prefixe=$1
shift
export WINEPREFIX=$prefixe WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d}
(
    flock 9
    if [ ! -f "$prefixe/system.reg" ]; then
        wineboot --init >/dev/null 2>&1
        wineserver --wait
    fi
    if [ ! -L "$prefixe/dosdevices/unc/serveur/classe" ]; then
        mkdir -p "$prefixe/partage-classe" "$prefixe/dosdevices/unc/serveur"
        ln -sfn ../../../partage-classe "$prefixe/dosdevices/unc/serveur/classe"
    fi
) 9>"$prefixe.verrou"
[ -n "${QT_QPA_PLATFORM:-}" ] && export WINEQT_QPA_PLATFORM=$QT_QPA_PLATFORM

if [ -z "${ZAPELO_QTTEST:-}" ]; then
    exec wine "$@"
fi
resultats=$(mktemp --suffix=.txt)
trap 'rm -f "$resultats"' EXIT
code=0
wine "$@" -o "$(winepath -w "$resultats")",txt || code=$?
cat "$resultats"
exit "$code"
