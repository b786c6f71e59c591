#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zapelo, builds it, then runs the game or the tests.
#   bash scripts/zapelo.sh run    build and start the game
#   bash scripts/zapelo.sh test   build and run every test headless
#   bash scripts/zapelo.sh windows  build, test (under Wine) and pack the Windows
#                                   programs (scripts/windows/construit.sh)
# Run it as root or as an ordinary user: missing packages are installed through
# sudo when there is sudo; otherwise it prints the command for root and stops.
set -euo pipefail

cd "$(dirname "$0")/.."
mode=${1:-}
build_dir=${ZAPELO_BUILD_DIR:-build}

# To build and play: the game's libraries, its font and Qt's French.
packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev libfontconfig-dev
          libasound2 fonts-dejavu-core qt6-translations-l10n)
# To test, also what the package's tests use: dpkg-shlibdeps (dpkg-dev, with file)
# computes Depends; the desktop entry and the AppStream metadata are validated,
# and lintian judges the package.
test_packages=(dpkg-dev file desktop-file-utils appstream lintian)

source scripts/paquets.sh

build() {
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${1}" ${ZAPELO_CMAKE_ARGS:-}
    cmake --build "$build_dir" -j"$(nproc)"
}

case "$mode" in
run)
    install_missing "${packages[@]}"
    build Release
    exec "$build_dir/zapelo/zapelo"
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build RelWithDebInfo
    cd "$build_dir"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
windows)
    exec bash scripts/windows/construit.sh
    ;;
*)
    echo "usage: bash scripts/zapelo.sh run|test|windows" >&2
    exit 2
    ;;
esac
