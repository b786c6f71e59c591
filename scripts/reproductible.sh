#!/usr/bin/env bash
# Shows that the same sources give the same Debian package: the package is built
# once by packaging/fabrique.sh (source package, .deb, lintian, its checks), then
# again from that source package in another folder, of another name and depth,
# later, with another time zone, locale and umask; the two .deb files must be the
# same bytes (cmp). SOURCE_DATE_EPOCH is debian/changelog's date for both, as
# dpkg-buildpackage sets it. When they differ, diffoscope (Debian package
# diffoscope-minimal) shows where, if installed.
#   bash scripts/reproductible.sh          two builds, in build-repro/ (a good hour on
#                                          two busy cores; too long for every CI run)
set -euo pipefail

cd "$(dirname "$0")/.."
travail=$PWD/build-repro
rm -rf "$travail"
mkdir -p "$travail"

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck parallel=$(nproc)}
debut=$SECONDS
echo "==> First build, by packaging/fabrique.sh, in $travail/a"
ZAPELO_PAQUET_DIR=$travail/a bash packaging/fabrique.sh
version=$(dpkg-parsechangelog -S Version)
nom=zapelo_${version}_$(dpkg --print-architecture).deb
echo "[$((SECONDS - debut)) s]"

echo "==> Second build, from the first one's source package, in another folder"
autre=$travail/b/un/autre/dossier
mkdir -p "$autre"
cp "$travail/a/zapelo_$version.dsc" "$travail/a/zapelo_$version.tar.xz" "$autre/"
dpkg-source -x "$autre/zapelo_$version.dsc" "$autre/sources-zapelo"
if [[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]]; then
    export DEB_BUILD_PROFILES="nocheck ${DEB_BUILD_PROFILES:-}"
fi
(
    cd "$autre/sources-zapelo"
    umask 0002
    TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANGUAGE= dpkg-buildpackage -us -uc -b
)
echo "[$((SECONDS - debut)) s]"

echo "==> The two packages"
sha256sum "$travail/a/$nom" "$autre/$nom"
if cmp "$travail/a/$nom" "$autre/$nom"; then
    echo "reproducible: the two builds of $nom are the same bytes"
    exit 0
fi
echo "NOT reproducible: the two builds of $nom differ"
if command -v diffoscope >/dev/null 2>&1; then
    diffoscope "$travail/a/$nom" "$autre/$nom" || true
else
    echo "apt-get install diffoscope-minimal shows where: diffoscope $travail/a/$nom $autre/$nom"
fi
exit 1
