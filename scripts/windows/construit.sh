#!/usr/bin/env bash
# Builds Zapelo for 64-bit Windows on Debian 12 and packs it:
#   1. the Windows Qt, once (scripts/windows/qt.sh; cached outside the clone);
#   2. every program cross-built as a static .exe (build-windows/);
#   3. the tests under Wine, in a Wine prefix of the build's own, then the real game
#      played under Wine on a virtual screen (bash scripts/smoke.sh windows);
#   4. build-windows/zapelo-<version>-windows.zip, the portable folder,
#      build-windows/zapelo-<version>-installation.exe, the French installer, and
#      build-windows/zapelo-<version>.msi, the package for Group Policy;
#   5. the installer and the MSI package tried silently under Wine: installed with a
#      records folder of their command line, the game started, uninstalled; the MSI
#      also upgraded from an older version of itself.
# Prints how long each step took.
#   bash scripts/windows/construit.sh
# ZAPELO_WINDOWS_BUILD_DIR changes the build folder; ZAPELO_WINDOWS_TESTS=0 skips 3.
set -euo pipefail

cd "$(dirname "$0")/../.."
racine=$PWD
build_dir=${ZAPELO_WINDOWS_BUILD_DIR:-build-windows}

source scripts/paquets.sh
# The cross compiler and Wine; Debian's host Qt (moc, rcc, uic of the same version),
# its French translation and GoogleTest's source; the DejaVu fonts the game ships;
# pandoc for the guide's HTML page; NSIS for the installer, wixl (and msitools to read
# a package back) for the MSI package; icoutils to read the version resources back.
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine \
    qt6-base-dev qt6-translations-l10n googletest fonts-dejavu-core pandoc nsis wixl msitools \
    icoutils

declare -a temps
etape() { # name, command...
    local nom=$1 debut fin
    shift
    debut=$(date +%s)
    echo "== $nom"
    "$@"
    fin=$(date +%s)
    temps+=("$(printf '%-28s %4d s' "$nom" $((fin - debut)))")
}
bilan() {
    echo "== Times"
    printf '%s\n' "${temps[@]}"
}
trap bilan EXIT

qt_windows() {
    qt=$(bash scripts/windows/qt.sh | tail -1)
}
# Release, -O2 as on Linux (at -O3 GCC 12 gives a false -Wrestrict alarm on string
# concatenation), without debug information: the packages are stripped, and the
# information would only make the compiling and the static linking of every program
# slower.
configure_et_construit() {
    local lanceur=()
    # ccache caches what uses the precompiled headers only when told that their macros
    # and the time macros may be left out of its key.
    command -v ccache >/dev/null &&
        lanceur=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
    "$qt/bin/qt-cmake" -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${lanceur[@]}" \
        ${ZAPELO_CMAKE_ARGS:-}
    cmake --build "$build_dir" -j"$(nproc)"
}
tests_sous_wine() {
    (cd "$build_dir" && ctest --output-on-failure -j"$(nproc)")
}
paquets() {
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
    local dossier=$build_dir/paquet/Zapelo
    rm -rf "$build_dir/paquet"
    cmake --install "$build_dir" --prefix "$dossier" --strip
    zip=$build_dir/zapelo-$version-windows.zip
    installateur=$build_dir/zapelo-$version-installation.exe
    rm -f "$zip"
    (cd "$build_dir/paquet" && cmake -E tar cf "$racine/$zip" --format=zip Zapelo)
    makensis -V2 -INPUTCHARSET UTF8 "-XTarget amd64-unicode" -DVERSION="$version" -DSOURCE="$racine/$dossier" \
        -DSORTIE="$racine/$installateur" packaging/windows/installateur.nsi
    msi=$build_dir/zapelo-$version.msi
    bash scripts/windows/msi.sh "$dossier" "$version" "$msi"
    # WPKG and WAPT check what is installed by the files' version resources.
    local exe lue
    for exe in "$dossier"/*.exe "$installateur"; do
        lue=$(wrestool -x --raw --type=16 "$exe" | strings -el | grep -A1 -x FileVersion | tail -1)
        [ "$lue" = "$version" ] || { echo "${exe##*/}: version resource '$lue', not $version" >&2; return 1; }
    done
    ls -l "$build_dir/paquet/Zapelo/zapelo.exe" "$build_dir/paquet/Zapelo/zapelo-bilans.exe" \
        "$zip" "$installateur" "$msi"
}
essai_installateur() {
    bash scripts/windows/essai_installateur.sh "$installateur" "$build_dir/essai-installateur"
}
essai_msi() {
    bash scripts/windows/essai_msi.sh "$msi" "$dossier" "$build_dir/essai-msi"
}

etape "Windows Qt" qt_windows
etape "cross-build" configure_et_construit
if [ "${ZAPELO_WINDOWS_TESTS:-1}" != 0 ]; then
    etape "tests under Wine" tests_sous_wine
    etape "the game under Wine" env ZAPELO_BUILD_DIR="$build_dir" bash scripts/smoke.sh windows
fi
etape "zip and installer" paquets
etape "installer under Wine" essai_installateur
etape "MSI under Wine" essai_msi
