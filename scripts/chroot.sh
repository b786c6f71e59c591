#!/usr/bin/env bash
# Builds the source package in a clean Debian 12 chroot with pbuilder, as a Debian
# build daemon would: only the Build-Depends of debian/control are installed
# there, so a missing one fails the build. The chroot is a debootstrap of Debian
# 12 from the mirror this machine's apt uses, kept in build-chroot/bookworm.tgz and
# brought up to date on later runs. The source package is packaging/fabrique.sh's
# (build-paquet/); the results land in build-chroot/resultat/. As root: pbuilder
# and debootstrap are installed if missing. Long (the chroot, then a whole build
# with its tests): not part of every CI run.
#   bash scripts/chroot.sh
#   ZAPELO_MIRROR   the Debian mirror (default: this machine's, else deb.debian.org)
set -euo pipefail

cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/chroot.sh: pbuilder needs root (su -, or sudo)" >&2
    exit 2
fi
source scripts/paquets.sh
install_missing pbuilder debootstrap dpkg-dev

# The first Debian mirror that apt reads, from either format of its sources.
miroir_apt() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [ -f "$f" ]; then cat "$f"; fi
    done | sed -n -e 's/^deb \(\[[^]]*\] \)\{0,1\}\(https\{0,1\}:[^ ]*\/debian\/\{0,1\}\) .*/\2/p' \
                  -e 's/^URIs: \(https\{0,1\}:[^ ]*\/debian\/\{0,1\}\)$/\1/p' | sed -n 1p
}
miroir=${ZAPELO_MIRROR:-$(miroir_apt)}
miroir=${miroir:-http://deb.debian.org/debian}

version=$(dpkg-parsechangelog -S Version)
dsc=build-paquet/zapelo_$version.dsc
if [ ! -f "$dsc" ]; then
    echo "==> No $dsc yet: packaging/fabrique.sh makes it"
    bash packaging/fabrique.sh
fi

chroot=$PWD/build-chroot
base=$chroot/bookworm.tgz
mkdir -p "$chroot/resultat"
if [ ! -f "$base" ]; then
    echo "==> Debian 12 chroot from $miroir (debootstrap)"
    pbuilder create --basetgz "$base" --distribution bookworm --mirror "$miroir"
else
    pbuilder update --basetgz "$base"
fi
echo "==> pbuilder build $dsc"
pbuilder build --basetgz "$base" --buildresult "$chroot/resultat" "$dsc"
ls -l "$chroot/resultat"
