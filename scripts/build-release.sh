#!/usr/bin/env bash
# Installs what building needs (the player's set), builds the game, its tools,
# the server and the manual pages without tests or benchmarks in
# build-release/ ($QS_RELEASE_DIR), and makes the Debian packages there.
# Then: `sudo cmake --install build-release`, or install a package with apt.
#
# The build is the one a distribution makes: without the game's own update
# (the packages are updated by apt), with Debian's compiler and linker flags
# and every hardening feature (dpkg-buildflags, hardening=+all), and dated by
# the release's changelog entry (SOURCE_DATE_EPOCH), so that two builds of
# one release in one folder make the same packages.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" play
build="${QS_RELEASE_DIR:-$root/build-release}"

export DEB_BUILD_MAINT_OPTIONS="hardening=+all${DEB_BUILD_MAINT_OPTIONS:+ $DEB_BUILD_MAINT_OPTIONS}"
# dpkg-buildflags maps the folder it runs in out of the debug paths.
cd "$root"
flags() { dpkg-buildflags --get "$1"; }
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with
# the compilers'.
c_flags="$(flags CPPFLAGS) $(flags CFLAGS)"
cxx_flags="$(flags CPPFLAGS) $(flags CXXFLAGS)"
ld_flags="$(flags LDFLAGS)"

# Flags are read at a folder's first configure only: start the cache anew,
# keeping the compiled objects.
rm -f "$build/CMakeCache.txt"
# ccache without a base folder: with one it hands the compiler relative
# paths, which end up in the debug data and so in the stripped program's
# build id, and an object it serves would differ from one compiled anew.
launcher=()
if command -v ccache >/dev/null; then
  unset CCACHE_NOHASHDIR CCACHE_HASHDIR
  export CCACHE_BASEDIR=""
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
read -r -a extra <<<"${QS_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None "${launcher[@]}" \
  -DQS_BUILD_TESTS=OFF -DQS_BUILD_BENCHMARKS=OFF -DQS_SELF_UPDATE=OFF \
  "-DCMAKE_C_FLAGS=$c_flags" "-DCMAKE_CXX_FLAGS=$cxx_flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ld_flags" "-DCMAKE_SHARED_LINKER_FLAGS=$ld_flags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$ld_flags" \
  "${extra[@]}"

# The configure wrote the changelog; its entry's date stamps the build.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$build/deb/changelog" -STimestamp)"
export SOURCE_DATE_EPOCH
cmake --build "$build" ${QS_RELEASE_JOBS:+-j "$QS_RELEASE_JOBS"}
(cd "$build" && cpack)
