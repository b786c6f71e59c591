#!/usr/bin/env bash
# The installer tried under Wine, in a fresh prefix of its own: a silent
# installation (/S), the installed game started, a pupil's record put in the
# records folder, then a silent uninstallation that must keep it.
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
for raccourci in Zapelo "Suivi de la classe" "Progrès de la classe" "Fiches des élèves" "Mode d'emploi" "Désinstaller Zapelo"; do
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
