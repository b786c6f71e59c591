#!/usr/bin/env bash
# The MSI package tried under Wine, in a fresh prefix of its own, as school IT runs
# it: `msiexec /i … /qn BILANS=…` installs and names the records folder, the game
# started makes it, `msiexec /x … /qn` removes the program and keeps the records; then
# an older version of the package, made from the same folder, upgraded by this one,
# which keeps the folder the older one was given.
#   bash scripts/windows/essai_msi.sh PACKAGE.msi PORTABLE_FOLDER WORK_FOLDER
set -euo pipefail

racine=$(cd "$(dirname "$0")/../.." && pwd)
msi=$(realpath "$1")
dossier=$2
travail=$3
rm -rf "$travail"
mkdir -p "$travail"
export WINEPREFIX=$(realpath "$travail")/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
c=$WINEPREFIX/drive_c
programme=$c/Program\ Files/Zapelo
# Wine 8 puts an MSI's Start-menu entries in the installing account's menu even for
# a package for every account (ALLUSERS=1, checked in the package itself below);
# Windows puts them in the computer's.
menu=$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Zapelo

echoue() {
    echo "MSI: FAILED: $*"
    exit 1
}
msiexec() {
    wine msiexec "$@"
    wineserver --wait
}
# The records folder the registry names, as the game reads it (Wine writes its
# registry to the prefix's files once its server has stopped).
reglage_bilans() {
    sed -n '/^\[Software\\\\Zapelo\]/,/^$/s/^"bilans"="\(.*\)"$/\1/p' "$WINEPREFIX/system.reg" |
        sed 's/\\\\/\\/g'
}
# The products named Zapelo in Windows' list of installed programs.
produits_installes() {
    awk '/^\[/ { desinstallation = index($0, "\\\\Uninstall\\\\{") > 0 }
         desinstallation && $0 == "\"DisplayName\"=\"Zapelo\"" { n++ }
         END { print n + 0 }' "$WINEPREFIX/system.reg"
}
# The installed game, started for a few seconds on the offscreen platform.
lance_jeu() {
    wine 'C:\Program Files\Zapelo\zapelo.exe' -platform offscreen &
    local jeu=$!
    sleep 8
    kill -0 "$jeu" 2>/dev/null || echoue "the installed game stopped at once"
    wineserver --kill
    wait "$jeu" 2>/dev/null || true
}

msiinfo export "$msi" Property | grep -q "^ALLUSERS"$'\t'"1"$'\r'"\?$" ||
    echoue "the package is not for every account of the computer"

wineboot --init >/dev/null 2>&1
wineserver --wait

msiexec /i "$msi" /qn 'BILANS=C:\Classe\bilans'
for f in zapelo.exe zapelo-bilans.exe zapelo-suivi.exe LISEZMOI.txt guide-enseignant.html \
    ressources/Fiches.txt ressources/polices/DejaVuSans.ttf traductions/qtbase_fr.qm; do
    [ -f "$programme/$f" ] || echoue "$f is not installed"
done
[ "$(reglage_bilans)" = 'C:\Classe\bilans' ] || echoue "records setting: '$(reglage_bilans)'"
for raccourci in Zapelo "Suivi de la classe" "Progrès de la classe" "Fiches des élèves" \
    "Mode d'emploi" "Guide de l'enseignant"; do
    [ -f "$menu/$raccourci.lnk" ] || echoue "no Start-menu entry '$raccourci'"
done
[ -d "$c/ProgramData/Zapelo/bilans" ] || echoue "no default records folder"
lance_jeu
[ -d "$c/Classe/bilans" ] || echoue "the game did not make the records folder the package named"
printf 'fiche de Léa\r\n' >"$c/Classe/bilans/Léa.txt"

msiexec /x "$msi" /qn
[ ! -e "$programme/zapelo.exe" ] || echoue "zapelo.exe is still there"
[ ! -e "$menu" ] || echoue "the Start-menu entries are still there"
[ -z "$(reglage_bilans)" ] || echoue "the registry still names the records folder"
[ -f "$c/Classe/bilans/Léa.txt" ] || echoue "the uninstallation did not keep the records"
echo "MSI: installed with BILANS, started, uninstalled; the records are kept"

ancien=$travail/zapelo-0.0.1.msi
bash "$racine/scripts/windows/msi.sh" "$dossier" 0.0.1 "$ancien"
msiexec /i "$ancien" /qn 'BILANS=\\serveur\classe\bilans'
[ "$(produits_installes)" = 1 ] || echoue "the older package is not installed"
msiexec /i "$msi" /qn
[ "$(produits_installes)" = 1 ] || echoue "$(produits_installes) products after the upgrade"
[ -f "$programme/zapelo.exe" ] || echoue "the upgrade removed the game"
[ "$(reglage_bilans)" = '\\serveur\classe\bilans' ] ||
    echoue "records setting after the upgrade: '$(reglage_bilans)'"
grep -q "^\"DisplayVersion\"=\"$(msiinfo export "$msi" Property |
    sed -n 's/^ProductVersion\t//p' | tr -d '\r')\"$" "$WINEPREFIX/system.reg" ||
    echoue "the installed version is not the new one"
echo "MSI: upgraded from an older package; the records folder it was given is kept"
