#!/usr/bin/env bash
# Times velkoran-scan on the generated corpora against `cat` of the same ".bin" files and
# `rg -a -c` for the version marker, warm cache; then on the large and the mixed corpus
# against `rg` with the page cache dropped before each run (as root only), ROUNDS rounds
# (default 3); then checks its peak memory.
# Usage: bench/compare.sh [CORPORA_FOLDER]   (default: BUILD_DIR/corpora)
# BUILD_DIR (default: build-bench) receives the Release build and hyperfine's JSON;
# RUNS sets the timed runs per command (default: 15). CPUS (a taskset list, say 0,1) runs
# every timed command on those processors alone, to see a machine with more of them as one
# with fewer sees it: rg starts a thread per processor it may use.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
corpora=$(realpath -m "${1:-$build/corpora}")
runs=${RUNS:-15}

"$root/bench/build.sh" "$build" velkoran-scan extractor_bench
python3 "$root/tools/make_corpora.py" "$corpora"
scanner=$build/src/cli/velkoran-scan
marker='(?-u:\x04\x00\x00\x00\x60\x82;)'
pin=()
[ -n "${CPUS:-}" ] && pin=(taskset -c "$CPUS")

for name in large-1gib small-50k mixed-600; do
  corpus=$corpora/$name
  # The file list is made once, so that `cat` is not charged for a walk.
  list=$build/$name.bin-files
  find "$corpus" -type f -name '*.bin' -print0 >"$list"
  hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$build/hyperfine-$name.json" \
    -n velkoran-scan "${pin[*]} '$scanner' '$corpus'" \
    -n cat "${pin[*]} xargs -0 -a '$list' cat" \
    -n rg "${pin[*]} rg -a -c --no-ignore --hidden -g '*.bin' '$marker' '$corpus'"
done

# Cold cache: every run starts with nothing of the corpus in memory. Both cold shapes, the
# large corpus and the mixed one, in rounds that take turns, since the machine may be busy
# with other work; each round times velkoran-scan and rg once on each shape, with the load
# average beside it.
cold=no
rounds=${ROUNDS:-3}
if [ -w /proc/sys/vm/drop_caches ]; then
  cold=yes
  : >"$build/cold-rounds.txt"
  time_cold() {
    sync
    echo 3 >/proc/sys/vm/drop_caches
    local start end
    start=$(date +%s%N)
    /usr/bin/time -o "$build/cold-cpu.txt" -f '%U %S' "${pin[@]}" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    # wall ms, then processor ms (user + system, every thread): on a busy machine the
    # wall time follows the processor time, which the load moves far less
    echo "$(( (end - start) / 1000000 )) $(awk '{ printf "%d", ($1 + $2) * 1000 }' "$build/cold-cpu.txt")"
  }
  for round in $(seq "$rounds"); do
    for name in large-1gib mixed-600; do
      corpus=$corpora/$name
      read -r scan scan_cpu < <(time_cold "$scanner" "$corpus")
      read -r rg_time rg_cpu < <(time_cold rg -a -c --no-ignore --hidden -g '*.bin' "$marker" "$corpus")
      echo "$round $name $scan $rg_time $(cut -d' ' -f1 /proc/loadavg) $scan_cpu $rg_cpu" >>"$build/cold-rounds.txt"
    done
  done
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
with open(f"{build}/hyperfine-mixed-600.json") as f:
    median = {r["command"]: r["median"] for r in json.load(f)["results"]}
print(f"  mixed-600: velkoran-scan {median['velkoran-scan'] * 1000:.1f} ms, rg {median['rg'] * 1000:.1f} ms; "
      f"{median['velkoran-scan'] / median['rg']:.2f}x rg")
if cold:
    print("Cold cache, each round (target: velkoran-scan no slower than rg):")
    with open(f"{build}/cold-rounds.txt") as f:
        for line in f:
            round_, name, scan, rg, load, scan_cpu, rg_cpu = line.split()
            ratio = float(scan) / float(rg)
            print(f"  round {round_} {name}: velkoran-scan {scan} ms, rg {rg} ms; "
                  f"{ratio:.2f}x rg [{'met' if ratio <= 1.0 else 'MISSED'}], load {load}; "
                  f"processor {scan_cpu} ms against {rg_cpu} ms, {float(scan_cpu) / max(float(rg_cpu), 1):.2f}x")
else:
    print("  cold cache: not measured (dropping the page cache needs root)")
PY

echo
"$root/bench/peak_memory.sh" "$scanner" "$corpora/large-1gib" "$corpora/small-50k" "$corpora/mixed-600" || true
