#!/usr/bin/env bash
# The installer tried under Wine, in a fresh prefix of its own: a silent
# installation (/S), the installed game started, a pupil's record put in the
# records folder, then a silent uninstallation that must keep it; then an
# installation as school IT scripts it, into a folder of its own and with a records
# folder of the command line (/S /D=… /BILANS=…), read back by the installed tools.
#   bash scripts/windows/essai_installateur.sh INSTALLATEUR.exe WORK_FOLDER
set -euo pipefail

installateur=$(realpath "$1")
travail=$2
rm -rf "$travail"
mkdir -p "$travail"
export WINEPREFIX=$(realpath "$travail")/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
c=$WINEPREFIX/drive_c
programme=$c/Program\ Files/Zapelo
bilans=$c/ProgramData/Zapelo/bilans
menu=$c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zapelo

echoue() {
    echo "installer: FAILED: $*" >&2
    exit 1
}

wineboot --init >/dev/null 2>&1
wineserver --wait

debut=$(date +%s%N)
wine "$installateur" /S
wineserver --wait
echo "installed in $(( ($(date +%s%N) - debut) / 1000000 )) ms"
for f in zapelo.exe zapelo-bilans.exe zapelo-classe.exe zapelo-suivi.exe desinstaller.exe LICENCE.txt LICENCES-TIERCES.txt LISEZMOI.txt \
    ressources/Fiches.txt ressources/polices/DejaVuSans.ttf traductions/qtbase_fr.qm; do
    [ -f "$programme/$f" ] || echoue "$f is not installed"
done
[ -d "$bilans" ] || echoue "no records folder in ProgramData"
reglage=$(tr -d '\r' <"$programme/zapelo.conf" | sed -n 's/^bilans=//p')
[ "$reglage" = 'C:\ProgramData\Zapelo\bilans' ] || echoue "records setting: '$reglage'"
for raccourci in Zapelo "Suivi de la classe" "Progrès de la classe" "Fiches des élèves" "Mode d'emploi" \
    "Guide de l'enseignant" "Désinstaller Zapelo"; do
    [ -f "$menu/$raccourci.lnk" ] || echoue "no Start-menu entry '$raccourci'"
done

# The installed game starts and stays up (on the offscreen platform: no display here).
wine 'C:\Program Files\Zapelo\zapelo.exe' -platform offscreen &
jeu=$!
sleep 8
kill -0 "$jeu" 2>/dev/null || echoue "the installed game stopped at once"
wineserver --kill
wait "$jeu" 2>/dev/null || true

printf 'fiche de Léa\r\n' >"$bilans/Léa.txt"
# The uninstaller copies itself elsewhere and returns at once: wineserver says when it is done.
wine 'C:\Program Files\Zapelo\desinstaller.exe' /S
wineserver --wait
[ ! -e "$programme/zapelo.exe" ] || echoue "zapelo.exe is still there"
[ ! -e "$menu" ] || echoue "the Start-menu entries are still there"
[ -f "$bilans/Léa.txt" ] || echoue "the uninstaller did not keep the records"
echo "installer: installed, started, uninstalled; the records are kept"

# /D= comes last on NSIS' command line, but IT scripts write it anywhere.
wine "$installateur" /S '/D=C:\Ecole\Zapelo' '/BILANS=C:\École\bilans'
wineserver --wait
ecole=$c/Ecole/Zapelo
[ -f "$ecole/zapelo.exe" ] || echoue "/D= did not choose the install folder"
[ "$(cat "$ecole/zapelo.conf")" = "$(printf 'bilans=C:\\École\\bilans\r')" ] ||
    echoue "zapelo.conf after /BILANS=: $(od -c "$ecole/zapelo.conf" | head -3)"
[ -d "$c/École/bilans" ] || echoue "/BILANS= did not make the records folder"
# zapelo-bilans reads the setting as the game does: a folder it cannot find would
# end it with code 3.
wine 'C:\Ecole\Zapelo\zapelo-bilans.exe' >/dev/null || echoue "zapelo-bilans ended with code $?"
wine 'C:\Ecole\Zapelo\desinstaller.exe' /S
wineserver --wait
[ ! -e "$ecole/zapelo.exe" ] || echoue "zapelo.exe is still in the chosen folder"
echo "installer: /S /D= /BILANS= installed there, with the records folder in UTF-8"
