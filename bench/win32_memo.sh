#!/usr/bin/env bash
# Runs the Win32 memo's fill benchmark under Wine on a virtual display and prints its
# table: milliseconds per 1,000 lines for each 3,000 lines up to 75,000, and the last
# window over the first. It builds nothing: the Windows tree must have been configured
# with -DVELKORAN_BENCH=ON and win32_memo_bench built (README, "Benchmarks").
# Usage: bench/win32_memo.sh [--runs N]   BUILD_DIR (default: build-windows/x86_64)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-windows/x86_64}")
program="$build/win32_memo_bench.exe"
if [ ! -f "$program" ]; then
  echo "win32_memo.sh: $program is missing; build the target win32_memo_bench there first" >&2
  exit 1
fi
# Wine's side of the X connection complains when the virtual display goes at the end.
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/tools/wine-run.sh" "$program" "$@" \
  2> >(grep -v '^X connection to .* broken' >&2) | tr -d '\r'
