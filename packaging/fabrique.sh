#!/usr/bin/env bash
# Builds the Debian package to hand out: a Release build of its own, compiled with
# Debian's hardening flags (dpkg-buildflags, hardening=+all), packed by CPack, then
# checked by lintian when lintian is installed.
#   bash packaging/fabrique.sh      -> build-paquet/zapelo_<version>-<revision>_<arch>.deb
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${ZAPELO_PAQUET_DIR:-build-paquet}

source scripts/paquets.sh
install_missing cmake make g++ qt6-base-dev libfontconfig-dev fonts-dejavu-core dpkg-dev file

drapeau() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"
}
# CMake reads no CPPFLAGS: _FORTIFY_SOURCE goes in with the compiler's flags.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DZAPELO_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(drapeau CPPFLAGS) $(drapeau CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(drapeau LDFLAGS)" ${ZAPELO_CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
(cd "$build_dir" && cpack -G DEB)

paquet=$(ls -t "$build_dir"/zapelo_*.deb | head -1)
if command -v lintian >/dev/null 2>&1; then
    lintian --info "$paquet"
else
    echo "lintian is not installed: apt-get install lintian, then: lintian --info $paquet"
fi
echo "Package: $paquet"
