#!/usr/bin/env bash
# Times velkoran-scan on the two generated corpora against `cat` of the same ".bin" files
# and `rg -a -c` for the version marker, warm cache; then on the large corpus against `rg`
# with the page cache dropped before each run (as root only); then checks its peak memory.
# Usage: bench/compare.sh [CORPORA_FOLDER]   (default: BUILD_DIR/corpora)
# BUILD_DIR (default: build-bench) receives the Release build and hyperfine's JSON;
# RUNS sets the timed runs per command (default: 15).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
corpora=$(realpath -m "${1:-$build/corpora}")
runs=${RUNS:-15}

"$root/bench/build.sh" "$build" velkoran-scan extractor_bench
python3 "$root/tools/make_corpora.py" "$corpora"
scanner=$build/src/cli/velkoran-scan
marker='(?-u:\x04\x00\x00\x00\x60\x82;)'

for name in large-1gib small-50k; do
  corpus=$corpora/$name
  # The file list is made once, so that `cat` is not charged for a walk.
  list=$build/$name.bin-files
  find "$corpus" -type f -name '*.bin' -print0 >"$list"
  hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$build/hyperfine-$name.json" \
    -n velkoran-scan "'$scanner' '$corpus'" \
    -n cat "xargs -0 -a '$list' cat" \
    -n rg "rg -a -c --no-ignore --hidden -g '*.bin' '$marker' '$corpus'"
done

# Cold cache: every run starts with nothing of the corpus in memory.
cold=no
if [ -w /proc/sys/vm/drop_caches ]; then
  cold=yes
  hyperfine --shell=none --runs "$(( (runs + 2) / 3 ))" --export-json "$build/hyperfine-cold.json" \
    --prepare "sh -c 'sync; echo 3 > /proc/sys/vm/drop_caches'" \
    -n velkoran-scan "'$scanner' '$corpora/large-1gib'" \
    -n rg "rg -a -c --no-ignore --hidden -g '*.bin' '$marker' '$corpora/large-1gib'"
fi

python3 - "$build" "$cold" <<'PY'
import json, sys
build, cold = sys.argv[1], sys.argv[2] == "yes"
targets = {"large-1gib": ("cat", 2.3), "small-50k": ("rg", 1.0)}
print("\nMedian wall times, warm cache (target in brackets):")
for name, (against, limit) in targets.items():
    with open(f"{build}/hyperfine-{name}.json") as f:
        median = {r["command"]: r["median"] for r in json.load(f)["results"]}
    scan = median["velkoran-scan"]
    ratios = {other: scan / median[other] for other in ("cat", "rg")}
    met = ratios[against] < limit if against == "rg" else ratios[against] <= limit
    print(f"  {name}: velkoran-scan {scan * 1000:.1f} ms, cat {median['cat'] * 1000:.1f} ms, "
          f"rg {median['rg'] * 1000:.1f} ms; {ratios['cat']:.2f}x cat, {ratios['rg']:.2f}x rg "
          f"[{against} {'<' if against == 'rg' else '<='} {limit}x: {'met' if met else 'MISSED'}]")
if cold:
    with open(f"{build}/hyperfine-cold.json") as f:
        median = {r["command"]: r["median"] for r in json.load(f)["results"]}
    ratio = median["velkoran-scan"] / median["rg"]
    print(f"  large-1gib, cold cache: velkoran-scan {median['velkoran-scan'] * 1000:.1f} ms, "
          f"rg {median['rg'] * 1000:.1f} ms; {ratio:.2f}x rg [rg <= 1.0x: {'met' if ratio <= 1.0 else 'MISSED'}]")
else:
    print("  cold cache: not measured (dropping the page cache needs root)")
PY

echo
"$root/bench/peak_memory.sh" "$scanner" "$corpora/large-1gib" "$corpora/small-50k" || true
