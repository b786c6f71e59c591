#!/usr/bin/env bash
# Replays the teacher's guide on this machine as a teacher types it: every ```sh
# block of docs/guide-enseignant.md, line by line and in the guide's order, the
# lines marked "#" as root in a login shell (as after `su -`), those marked "$" as
# the teacher's account `enseignant`, each account keeping its own current folder
# from line to line as a terminal does. Prompts get a teacher's answers (the
# pupils' passwords and first names, "Y" to apt). Before the guide's backups, the
# installed game is started as the two pupils (lea, noe) and the class account
# (eleves) on a virtual display, from the package and from the shared folder,
# each adding their name; the screenshots and this run's log go to artifacts/guide/.
#
# It INSTALLS FOR REAL: accounts and the group classe, the package, /srv/zapelo,
# /usr/local/bin/zapelo; the guide's last block removes the package and the
# records. What an earlier replay left is removed first. So run it as root, on a
# machine kept for such trials only:
#   bash scripts/rejoue-guide.sh --sur-ce-poste
# The files the teacher is given are this working tree's release files (bash
# scripts/zapelo.sh dist), copied to ~enseignant/Téléchargements/zapelo.
set -euo pipefail

cd "$(dirname "$0")/.."
racine=$PWD
if [ "${1:-}" != --sur-ce-poste ] || [ "$(id -u)" -ne 0 ]; then
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi

artefacts=$racine/artifacts/guide
rm -rf "$artefacts"
mkdir -p "$artefacts"
exec > >(tee "$artefacts/journal.txt") 2>&1

source scripts/paquets.sh
install_missing xvfb xdotool x11-apps x11-utils x11-xkb-utils imagemagick

travail=$(mktemp -d)
chmod 0755 "$travail"
xvfb_pid=
nettoie() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$travail"
}
trap nettoie EXIT

enseignant=enseignant
eleves=(lea noe eleves)
declare -A prenoms=([lea]='Léa' [noe]='Noé' [eleves]='Tom Zoé')
declare -A fiches=([Léa]=lea.txt [Noé]=noe.txt [Tom]=tom.txt [Zoé]=zoe.txt)
declare -A noms_complets=([lea]=Lea [noe]=Noe) # adduser's chfn takes no accent

echec() {
    echo "rejoue-guide: FAILED: $*"
    exit 1
}

# ---------------------------------------------------------------- before the guide
echo "== What an earlier replay left, removed"
for compte in "${eleves[@]}"; do
    if id "$compte" >/dev/null 2>&1; then deluser --quiet --remove-home "$compte"; fi
done
if getent group classe >/dev/null; then delgroup --quiet classe; fi
if dpkg-query -W -f='${Status}' zapelo 2>/dev/null | grep -q 'ok installed\|config-files'; then
    apt-get -q -y purge zapelo
fi
rm -rf /var/lib/zapelo /srv/zapelo /usr/local/bin/zapelo /usr/local/share/applications/fr.zapelo.Zapelo.desktop

echo "== The teacher's account and the release files in it (what the guide starts from)"
if ! id "$enseignant" >/dev/null 2>&1; then
    adduser --quiet --disabled-password --gecos Enseignant "$enseignant"
fi
fichiers=/home/$enseignant/Téléchargements/zapelo
rm -rf "/home/$enseignant"/bilans-*.tar.gz "/home/$enseignant/classe.csv" "$fichiers"
# The files a teacher is given: the source archive, the package and their sums,
# made from this working tree as a release is.
bash scripts/zapelo.sh dist
mkdir -p "$fichiers"
cp dist/* "$fichiers/"
chown -R "$enseignant:" "/home/$enseignant/Téléchargements"
ls -l "$fichiers"

# ---------------------------------------------------------------- one line of the guide
declare -A dossier=([root]=/root [$enseignant]=/home/$enseignant)

# What the teacher answers to the line's questions, on its standard input.
reponses() {
    local -a mots
    read -r -a mots <<<"${1%%#*}"
    if [ "${mots[0]}" = adduser ] && [ ${#mots[@]} -eq 2 ]; then
        local nom=${noms_complets[${mots[1]}]:-}
        printf 'motdepasse\nmotdepasse\n%s\n\n\n\n\nY\n' "$nom"
    elif [ "${mots[0]}" = apt ]; then
        echo Y
    fi
}

# Runs one line as the account, in the account's current folder, and keeps the
# folder it ends in. Its output goes to the log and to $travail/sortie.
ligne() {
    local compte=$1 commande=$2 code
    if [ "$compte" = root ]; then echo "root# $commande"; else echo "$compte\$ $commande"; fi
    reponses "$commande" >"$travail/reponses"
    : >"$travail/dossier"
    chmod 0666 "$travail/dossier"
    set +e
    su - "$compte" -c "cd '${dossier[$compte]}' || exit 99
$commande
code=\$?
pwd >'$travail/dossier'
exit \$code" <"$travail/reponses" 2>&1 | tee "$travail/sortie"
    code=${PIPESTATUS[0]}
    set -e
    [ -s "$travail/dossier" ] && dossier[$compte]=$(cat "$travail/dossier")
    echo "[exit $code]"
    return "$code"
}

# A line of the guide, with what the guide tells the teacher to do around it.
ligne_du_guide() {
    local compte=$1 commande=$2
    # The restore names the backup of 30 June: today's stands for it.
    if [[ $commande == *bilans-2026-06-30.tar.gz* ]] && [ ! -e "/home/$enseignant/bilans-2026-06-30.tar.gz" ]; then
        local sauvegarde
        sauvegarde=$(ls -t "/home/$enseignant"/bilans-*.tar.gz | head -1)
        echo "(the teacher's backup of today, $(basename "$sauvegarde"), stands for the one of 30 June)"
        cp -p "$sauvegarde" "/home/$enseignant/bilans-2026-06-30.tar.gz"
    fi
    ligne "$compte" "$commande" && return 0
    # The build stops when packages are missing and prints the command for root:
    # the guide says to type it, then to start the build again.
    if [[ $commande == *packaging/fabrique.sh* ]] && grep -q "^As root" "$travail/sortie"; then
        local pour_root
        pour_root=$(grep -A1 "^As root" "$travail/sortie" | tail -1 | sed 's/^ *//')
        ligne root "$pour_root" || echec "the command the build printed for root"
        ligne "$compte" "$commande" && return 0
    fi
    echec "$commande"
}

# ---------------------------------------------------------------- pupils at the game
# Starts the game as the account, adds each of its names in the roster, checks
# that each record is made in the folder, by that account, with the class's group,
# and keeps a screenshot; then closes the game with Escape.
joue() {
    local compte=$1 commande=$2 bilans=$3 lieu=$4 prenom fichier droits
    echo "$compte\$ $commande      # (started from the desktop's menu)"
    su - "$compte" -c "DISPLAY=$DISPLAY $commande" >"$travail/jeu.log" 2>&1 &
    local jeu=$!
    local roster
    roster=$(fenetre '^Zapelo$') || { cat "$travail/jeu.log"; echec "no roster for $compte"; }
    origine "$roster"
    for prenom in ${prenoms[$compte]}; do
        clic 150 220 # the name box
        xdotool type --delay 60 "$prenom"
        clic 224 220 # the add button
        sleep 0.5
        fichier=$bilans/${fiches[$prenom]}
        [ -f "$fichier" ] || echec "$compte added $prenom, but $fichier was not made: $(ls "$bilans")"
        droits=$(stat -c '%U %G %a' "$fichier")
        echo "  $prenom: $fichier, $droits"
        [ "$droits" = "$compte classe 644" ] || echec "$fichier: $droits, expected $compte classe 644"
    done
    capture "$roster" "$compte-$lieu.png"
    xdotool key Escape
    wait "$jeu" || echec "the game of $compte ended with code $?"
    disparue '^Zapelo$' || echec "the roster of $compte did not close"
}

essais_eleves() {
    echo
    echo "== The pupils and the class account at the game, as the guide leaves them"
    demarre_ecran -ac || echec "Xvfb did not start"
    # A French keyboard, as in a French class: xdotool finds é on it, where it
    # would otherwise map a spare key that the game may read too late.
    setxkbmap fr
    for compte in "${eleves[@]}"; do
        joue "$compte" /usr/games/zapelo /var/lib/zapelo/bilans paquet
        joue "$compte" zapelo /srv/zapelo/lib/zapelo/bilans partage
    done
    kill "$xvfb_pid"
    xvfb_pid=
    ls -l /var/lib/zapelo/bilans/ /srv/zapelo/lib/zapelo/bilans/
    echo
}

# ---------------------------------------------------------------- the guide
source scripts/ecran_virtuel.sh
section=
dans_bloc=
essayes=
while IFS= read -r texte <&3; do
    if [ -z "$dans_bloc" ]; then
        case "$texte" in
        '## '* | '### '*) section=${texte#*# } ;;
        '```sh')
            dans_bloc=1
            if [ -z "$essayes" ] && [[ $section == Sauvegarder* ]]; then
                essais_eleves
                essayes=1
            fi
            echo
            echo "== $section"
            ;;
        esac
        continue
    fi
    case "$texte" in
    '```') dans_bloc= ;;
    '# '*) ligne_du_guide root "${texte#\# }" ;;
    '$ '*) ligne_du_guide "$enseignant" "${texte#\$ }" ;;
    *) echec "a line of the guide's blocks with no prompt: $texte" ;;
    esac
done 3<docs/guide-enseignant.md
[ -n "$essayes" ] || echec "the guide has no backup section: the pupils were not tried"
echo
echo "rejoue-guide: every command of the guide worked as typed"
