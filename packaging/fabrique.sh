#!/usr/bin/env bash
# Builds the Debian package to hand out: a Release build of its own, compiled with
# Debian's hardening flags (dpkg-buildflags, hardening=+all), packed by CPack, then
# checked by lintian, with its informational and pedantic tags, when lintian is
# installed. The build folder also serves `cmake --install` into a shared folder.
#   bash packaging/fabrique.sh      -> build-paquet/zapelo_<version>-<revision>_<arch>.deb
#   ZAPELO_CMAKE_ARGS               more CMake settings (CI: -DZAPELO_WERROR=ON)
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${ZAPELO_PAQUET_DIR:-build-paquet}

source scripts/paquets.sh
install_missing cmake make g++ qt6-base-dev libfontconfig-dev fonts-dejavu-core dpkg-dev file

drapeau() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"
}
# CMake reads no CPPFLAGS: _FORTIFY_SOURCE goes in with the compiler's flags. The
# package keeps the -O3 it has always had; the Release builds that a developer waits
# for compile faster at -O2.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
    -DZAPELO_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(drapeau CPPFLAGS) $(drapeau CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(drapeau LDFLAGS)" ${ZAPELO_CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
# Every install writes its list of files in the build folder: one made by root
# into a shared folder (see the teacher's guide) would stop this account's cpack.
rm -f "$build_dir"/install_manifest*.txt "$build_dir"/zapelo_*.deb
(cd "$build_dir" && cpack -G DEB)

paquet=$(ls "$build_dir"/zapelo_*.deb)
if command -v lintian >/dev/null 2>&1; then
    lintian -I --pedantic "$paquet"
else
    echo "lintian is not installed: apt-get install lintian, then: lintian -I --pedantic $paquet"
fi
echo "Package: $paquet"
