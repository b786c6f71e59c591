#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zapelo, builds it, then runs the game or the tests.
#   bash scripts/zapelo.sh run    build the game alone and start it
#   bash scripts/zapelo.sh test   build everything and run every test headless
#   bash scripts/zapelo.sh windows  build, test (under Wine) and pack the Windows
#                                   programs (scripts/windows/construit.sh)
#   bash scripts/zapelo.sh dist     the release files in dist/: the source archive
#                                   zapelo-<version>.tar.gz, the Debian packages, the
#                                   Windows zip, installer and MSI package (made by
#                                   `windows` before), and SHA256SUMS
# Run it as root or as an ordinary user: missing packages are installed through
# sudo when there is sudo; otherwise it prints the command for root and stops.
set -euo pipefail

cd "$(dirname "$0")/.."
mode=${1:-}
build_dir=${ZAPELO_BUILD_DIR:-build}

# To build and play: the game's libraries, its font and Qt's French.
packages=(cmake make g++ qt6-base-dev libfontconfig-dev libasound2 fonts-dejavu-core
          qt6-translations-l10n)
# To test, also the test frameworks, and what the installation's test uses: the desktop
# entry and the AppStream metadata are validated.
test_packages=(libgtest-dev libbenchmark-dev desktop-file-utils appstream)

source scripts/paquets.sh

# One line per step, so that a first build of a minute or two does not look stuck.
step() {
    echo "==> $*"
}

new_build_dir() {
    [ ! -f "$build_dir/CMakeCache.txt" ]
}

# Both commands build in Release, the package's optimisation, in the same folder, so
# that `test` after `run` compiles only what the game does not hold (and the other way
# round). The type is given to a new folder only: one already configured by hand keeps
# its own rather than being rebuilt whole.
configure() {
    local type=()
    if new_build_dir; then
        type=(-DCMAKE_BUILD_TYPE=Release)
    fi
    cmake -S . -B "$build_dir" "${type[@]}" "$@" ${ZAPELO_CMAKE_ARGS:-}
}

case "$mode" in
run)
    install_missing "${packages[@]}"
    step "Building the game in $build_dir/ (a minute or two the first time)"
    # A new folder is made without the tests, which need GoogleTest; `test` turns
    # them on in it later.
    if new_build_dir; then
        configure -DZAPELO_BUILD_TESTS=OFF
    else
        configure
    fi
    cmake --build "$build_dir" -j"$(nproc)" --target zapelo_jeu
    step "Starting the game: $build_dir/zapelo/zapelo"
    exec "$build_dir/zapelo/zapelo"
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    step "Building the game, its tools and every test in $build_dir/"
    configure -DZAPELO_BUILD_TESTS=ON
    cmake --build "$build_dir" -j"$(nproc)"
    step "Running every test on Qt's offscreen platform"
    cd "$build_dir"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
windows)
    exec bash scripts/windows/construit.sh
    ;;
dist)
    step "Building the Debian packages (packaging/fabrique.sh, in build-paquet/)"
    bash packaging/fabrique.sh
    version=$(dpkg-parsechangelog -S Version)
    step "The release files in dist/"
    rm -rf dist
    mkdir dist
    # The source archive is the source package's own, folder zapelo-<version>/ and
    # all, in the gzip that every machine opens; -n keeps the same bytes.
    xz -dc "build-paquet/zapelo_$version.tar.xz" | gzip -9n >"dist/zapelo-$version.tar.gz"
    cp build-paquet/zapelo_"$version"_*.deb dist/
    # The Windows files, once `bash scripts/zapelo.sh windows` has made them.
    for f in "zapelo-$version-windows.zip" "zapelo-$version-installation.exe" "zapelo-$version.msi"; do
        if [ -f "build-windows/$f" ]; then
            cp "build-windows/$f" dist/
        else
            echo "zapelo.sh: build-windows/$f is missing: bash scripts/zapelo.sh windows makes it" >&2
        fi
    done
    (cd dist && sha256sum -- * >SHA256SUMS)
    ls -l dist
    ;;
*)
    echo "usage: bash scripts/zapelo.sh run|test|windows|dist" >&2
    exit 2
    ;;
esac
