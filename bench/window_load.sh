#!/usr/bin/env bash
# Scans the load tree (200,000 entries, 100,000 ".bin") in the main window, headless, warm
# cache, and checks what a long walk must not lose: every image reaches the memo, peak
# memory stays within the largest image + the memo's text + 64 MiB, and a 10 ms timer
# never waits more than 100 ms during the walk.
# Usage: bench/window_load.sh [TREE]   (default: /tmp/velkoran-load-tree, made when missing)
# BUILD_DIR (default: build-bench) receives the Release build and the window's figures.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
tree=$(realpath -m "${1:-/tmp/velkoran-load-tree}")

"$root/bench/build.sh" "$build" velkoran-scan window_scan_bench
python3 "$root/tools/make_load_tree.py" "$tree"
images=$(find "$tree" -type f -name '*.bin' | wc -l)
largest_bytes=$(find "$tree" -type f -name '*.bin' -printf '%s\n' | sort -n | tail -n 1)

"$build/src/cli/velkoran-scan" "$tree" >/dev/null  # warms the cache
# One run in a fresh process, so that the peak belongs to this walk alone.
QT_QPA_PLATFORM=offscreen "$build/bench/window_scan_bench" --runs 1 --warmup 0 "$tree" 2>/dev/null |
  tee "$build/window-load.txt"

python3 - "$build/window-load.txt" "$images" "$largest_bytes" <<'PY'
import sys
path, images, largest = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(path) as f:
    line = next(l for l in f if l.startswith("summary:"))
s = {k: float(v) for k, v in (pair.split("=") for pair in line.split()[1:])}
mib = 1024 * 1024
budget = largest + s["memo_text_bytes"] + 64 * mib
peak = s["peak_rss_kib"] * 1024
checks = [
    (f"walk finished: {int(s['blocks'])} of {images} images in the memo", s["blocks"] == images),
    (f"peak RSS {peak / mib:.1f} MiB (at start {s['baseline_rss_kib'] / 1024:.1f} MiB) against "
     f"largest image {largest / mib:.1f} MiB + memo text {s['memo_text_bytes'] / mib:.1f} MiB + 64 MiB "
     f"= {budget / mib:.1f} MiB", peak <= budget),
    (f"longest wait of a 10 ms timer during the walk {s['max_timer_gap_ms']:.1f} ms against 100 ms",
     s["max_timer_gap_ms"] <= 100),
]
print(f"\nLoad tree, {s['median_seconds']:.2f} s in the window:")
for text, met in checks:
    print(f"  {text}: {'met' if met else 'MISSED'}")
sys.exit(0 if all(met for _, met in checks) else 1)
PY
