#!/usr/bin/env bash
# Builds a Release with Debian's hardening flags into build-package/ (or BUILD_DIR) and
# makes the Debian package there with CPack; prints the package's path on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-package}"

tools/setup.sh

# Flags passed on every configure, not taken from the environment once, so that a
# build folder made before keeps getting them. No -g: the package ships stripped
# binaries; no -O2: the Release build's -O3 decides.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELKORAN_GUI=ON -DVELKORAN_TESTS=OFF \
  -DVELKORAN_PACKAGE=ON -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
nice -n 10 cmake --build "$build" -j"$(nproc)" >/dev/null

rm -f "$build"/velkoran_*.deb
# Every time the package holds is its changelog's last entry, as in a Debian build, so
# that two builds of one commit give the same bytes.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$build/packaging/changelog" -STimestamp)"
export SOURCE_DATE_EPOCH
# CPack gives the package's folders the permissions it creates them with: 0755 whatever
# the caller's umask.
(cd "$build" && umask 022 && cpack -G DEB >/dev/null)
ls "$build"/velkoran_*.deb
