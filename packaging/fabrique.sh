#!/usr/bin/env bash
# Builds the Debian source package and the binary package from these sources, as
# Debian builds it (dpkg-buildpackage, debhelper, debian/), in build-paquet/: a
# clean copy of the sources goes to build-paquet/zapelo-<version>/, so that no
# build folder of this tree ends in the source package and every file lands in
# build-paquet/. Then checks the .changes with lintian, informational and
# pedantic tags included, when lintian is installed, and the package itself
# (packaging/essai_paquet.cmake: installed, upgraded, removed and purged in a
# scratch root).
#   bash packaging/fabrique.sh   -> build-paquet/zapelo_<version>_<arch>.deb,
#                                   zapelo_<version>.dsc, .tar.xz, .changes
#   DEB_BUILD_OPTIONS   Debian's own (default "nocheck": the tests are the
#                       developers' `bash scripts/zapelo.sh test`)
#   ZAPELO_PAQUET_DIR   the output folder (build-paquet)
set -euo pipefail

cd "$(dirname "$0")/.."
sources=$PWD
sortie=${ZAPELO_PAQUET_DIR:-build-paquet}

source scripts/paquets.sh
# debian/control's Build-Depends without the tests' (dpkg-buildpackage checks them all).
install_missing build-essential debhelper cmake qt6-base-dev libfontconfig-dev
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck parallel=$(nproc)}
# Without the tests, without what only they need.
if [[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]]; then
    export DEB_BUILD_PROFILES="nocheck ${DEB_BUILD_PROFILES:-}"
fi

version=$(dpkg-parsechangelog -S Version)
mkdir -p "$sortie"
sortie=$(cd "$sortie" && pwd)
copie=$sortie/zapelo-$version
rm -rf "$copie" "$sortie"/zapelo_"$version"*
mkdir "$copie"
# The sources without git's folder and the build folders of .gitignore (and
# debian/source/options), whether this is a clone or the source archive.
tar -C "$sources" --exclude-vcs --anchored --exclude='./build*' --exclude=./artifacts \
    --exclude='./obj-*' --exclude=./dist --exclude=./"$(basename "$sortie")" --no-anchored --exclude=.cache \
    -cf - . | tar -C "$copie" -xf -

echo "==> dpkg-buildpackage in $copie"
(cd "$copie" && dpkg-buildpackage -us -uc)
rm -rf "$copie"

changes=$sortie/zapelo_${version}_$(dpkg --print-architecture).changes
paquet=${changes%.changes}.deb
if command -v lintian >/dev/null 2>&1; then
    lintian -I --pedantic --fail-on error,warning,info,pedantic "$changes"
else
    echo "lintian is not installed: apt-get install lintian, then: lintian -I --pedantic $changes"
fi
cmake -DPAQUET="$paquet" -DSOURCE="$sources" -DTRAVAIL="$sortie/essai" \
    -P packaging/essai_paquet.cmake
echo "Package: $paquet"
