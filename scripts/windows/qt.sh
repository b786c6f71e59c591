#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qtbase source, and keeps it
# outside the clone for every later build (and for CI):
#   ${ZAPELO_CACHE:-~/.cache/zapelo}/qt-<Debian version>-<key>/
# The key is a hash of the configure options, the toolchain file and our patch to
# Qt: change any of them and the next run builds a new Qt beside the old one.
# A static qtbase: Core, Gui, Widgets and Test, the windows and offscreen platform
# plugins, its own copies of zlib, libpng, libjpeg, FreeType, HarfBuzz, PCRE2 and
# double-conversion. The host tools (moc, rcc, uic) are Debian's own Qt, which
# must be the same version as the source.
# Prints the installed prefix on its last line.
#   bash scripts/windows/qt.sh
set -euo pipefail

racine=$(cd "$(dirname "$0")/../.." && pwd)
source "$racine/scripts/paquets.sh"
install_missing cmake ninja-build perl dpkg-dev xz-utils patch qt6-base-dev \
    g++-mingw-w64-x86-64-posix mingw-w64-tools >&2

toolchain=$racine/cmake/windows-mingw64.cmake
patch_qt=$racine/scripts/windows/qt-directwrite-sans-direct2d.patch
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
cache=${ZAPELO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zapelo}

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # No OpenGL at all: FEATURE_opengl=OFF would leave the dynamic OpenGL on.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_zstd=OFF
    # Debian's +dfsg source has no src/3rdparty/wintab.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
cle=$( { printf '%s\n' "$version" "${options[@]}"; cat "$toolchain" "$patch_qt"; } | sha256sum | cut -c1-12)
prefixe=$cache/qt-$version-$cle

if [ -f "$prefixe/.complet" ]; then
    echo "Windows Qt already built: $prefixe" >&2
    echo "$prefixe"
    exit 0
fi

mkdir -p "$cache/sources"
# One build at a time per key: a second run waits for the first, then finds it built.
exec 9>"$cache/qt-$version-$cle.verrou"
flock 9
if [ -f "$prefixe/.complet" ]; then
    echo "$prefixe"
    exit 0
fi

# Debian's source of the installed version, through an apt of our own: a deb-src
# entry for the main archive that holds it (same address and suite, Debian's
# keyring) in a temporary folder with its own lists, so that the machine's apt
# configuration and lists are never touched.
dsc=$cache/sources/qt6-base_${version#*:}.dsc
if [ ! -f "$dsc" ]; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(apt-get indextargets --format '$(REPO_URI)' "Codename: $codename" \
        'Component: main' 'Created-By: Packages' | head -1)
    [ -n "$archive" ] || { echo "qt.sh: no main archive for $codename in apt's sources" >&2; exit 1; }
    apt_tmp=$(mktemp -d)
    trap 'rm -rf "$apt_tmp"' EXIT
    mkdir -p "$apt_tmp/parts" "$apt_tmp/lists/partial" "$apt_tmp/cache/archives/partial"
    {
        echo "Types: deb-src"
        echo "URIs: $archive"
        echo "Suites: $codename"
        echo "Components: main"
        [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
            echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    } >"$apt_tmp/parts/zapelo-qt-source.sources"
    apt_prive=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_tmp/parts"
        -o "Dir::State::Lists=$apt_tmp/lists" -o "Dir::Cache=$apt_tmp/cache"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get "${apt_prive[@]}" update >&2
    (cd "$cache/sources" && apt-get "${apt_prive[@]}" source --download-only "qt6-base=$version" >&2)
    rm -rf "$apt_tmp"
    trap - EXIT
fi

# A build stopped half-way (the machine stopped, the session ended) goes on where it
# was: the work folder is only remade when it was never configured.
chantier=$cache/chantier-$version-$cle
debut=$(date +%s)
if [ -f "$chantier/build/build.ninja" ]; then
    echo "Resuming the Windows Qt's build in $chantier" >&2
else
    rm -rf "$chantier" "$prefixe"
    mkdir -p "$chantier" "$prefixe"
    dpkg-source -x "$dsc" "$chantier/src" >&2
    patch -d "$chantier/src" -p1 --forward <"$patch_qt" >&2
    # Qt's own toolchain file, written at install, loads this one by its path: a copy
    # inside the prefix keeps the cached Qt usable when the clone moves or goes.
    cp "$toolchain" "$prefixe/windows-mingw64.cmake"
    # ccache, where there is one, makes a rebuild with other options quicker; it
    # changes nothing in what is built, so it is not part of the key.
    lanceur=()
    command -v ccache >/dev/null &&
        lanceur=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$chantier/src" -B "$chantier/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefixe/windows-mingw64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefixe" "${options[@]}" "${lanceur[@]}" >&2
fi
cmake --build "$chantier/build" -j"${ZAPELO_JOBS:-$(nproc)}" >&2
cmake --install "$chantier/build" >&2
fin=$(date +%s)
echo "Windows Qt built in $(( (fin - debut) / 60 )) min $(( (fin - debut) % 60 )) s: $prefixe" >&2
rm -rf "$chantier"
touch "$prefixe/.complet"
echo "$prefixe"
