#!/usr/bin/env bash
# Times a SCAN in the main window (window_scan_bench, headless, log switch off) against
# velkoran-scan on the same corpus, warm cache, on both generated corpora, and compares the
# memo's pace over the first and the last 10,000 blocks of a run.
# Usage: bench/window_vs_cli.sh [CORPORA_FOLDER]   (default: BUILD_DIR/corpora)
# BUILD_DIR (default: build-bench) receives the Release build, hyperfine's JSON and the
# window's figures; RUNS sets the timed runs on each side (default: 10).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
corpora=$(realpath -m "${1:-$build/corpora}")
runs=${RUNS:-10}

"$root/bench/build.sh" "$build" velkoran-scan window_scan_bench
python3 "$root/tools/make_corpora.py" "$corpora"
scanner=$build/src/cli/velkoran-scan
window=$build/bench/window_scan_bench

for name in large-1gib small-50k; do
  corpus=$corpora/$name
  echo "== $name"
  hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$build/hyperfine-window-$name.json" \
    -n velkoran-scan "'$scanner' '$corpus'" | grep -E 'Time|Range'
  # Qt's notes on the offscreen platform go to stderr; the figures to stdout.
  QT_QPA_PLATFORM=offscreen "$window" --runs "$runs" --warmup 1 "$corpus" 2>/dev/null | tee "$build/window-$name.txt"
done

python3 - "$build" <<'PY'
import json, sys
build = sys.argv[1]

def summary(name):
    with open(f"{build}/window-{name}.txt") as f:
        line = next(l for l in f if l.startswith("summary:"))
    return {k: float(v) for k, v in (pair.split("=") for pair in line.split()[1:])}

print("\nMedians, warm cache (target in brackets):")
for name, limit in (("large-1gib", 1.1), ("small-50k", 2.0)):
    with open(f"{build}/hyperfine-window-{name}.json") as f:
        cli = json.load(f)["results"][0]["median"]
    window = summary(name)["median_seconds"]
    ratio = window / cli
    print(f"  {name}: window {window * 1000:.1f} ms, velkoran-scan {cli * 1000:.1f} ms, "
          f"{ratio:.2f}x [<= {limit}x: {'met' if ratio <= limit else 'MISSED'}]")
small = summary("small-50k")
first, last = small["first_blocks_seconds"], small["last_blocks_seconds"]
print(f"  small-50k memo: first 10,000 blocks {first * 1000:.1f} ms, last 10,000 blocks {last * 1000:.1f} ms, "
      f"{last / first:.2f}x [no slower at the end, within 5%: {'met' if last <= 1.05 * first else 'MISSED'}]")
PY
