#!/usr/bin/env bash
# Builds the given targets into one Release folder for every benchmark script, always with
# the same options, so that whichever script runs first sets up the folder for the rest.
# Usage: bench/build.sh BUILD_DIR TARGET...
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
shift

"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELKORAN_BENCH=ON -DVELKORAN_GUI=ON >/dev/null
cmake --build "$build" -j2 --target "$@" >/dev/null
