#!/usr/bin/env bash
# The MSI package of a portable folder, with wixl: packaging/windows/zapelo.wxs and
# the folder's files, listed by wixl-heat, under their install folder.
#   bash scripts/windows/msi.sh PORTABLE_FOLDER VERSION OUTPUT.msi
set -euo pipefail

racine=$(cd "$(dirname "$0")/../.." && pwd)
dossier=$(realpath "$1")
version=$2
sortie=$3
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

sortie=$(realpath -m "$sortie")
# wixl finds the files from the folder it runs in. Sorted, so that the package lists
# its files in the same order on every build.
cd "$dossier"
find . -type f | sed 's|^\./||' | LC_ALL=C sort |
    wixl-heat --prefix "" --var var.SOURCE --directory-ref INSTALLDIR --component-group FichiersZapelo \
        --win64 >"$travail/fichiers.wxs"
wixl --arch x64 -D Win64=yes -D VERSION="$version" -D SOURCE=. -o "$sortie" \
    "$racine/packaging/windows/zapelo.wxs" "$travail/fichiers.wxs"
