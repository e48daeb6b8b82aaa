#!/usr/bin/env bash
# Sets up the machine, builds a Release and starts the desktop program. Arguments go to
# the window system (for example -style windows); the program itself takes none.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELKORAN_GUI=ON >/dev/null
cmake --build build -j"$(nproc)" >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY is not set); for headless use try build/src/cli/velkoran-scan --help" >&2
  exit 1
fi
exec build/src/app/velkoran "$@"
