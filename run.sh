#!/usr/bin/env bash
# Sets up the machine, builds a Release and starts the program with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec build/src/cli/velkoran-scan "$@"
