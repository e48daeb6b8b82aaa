#!/usr/bin/env bash
# Scans the load tree (200,000 entries, 100,000 ".bin") with velkoran-scan, warm cache,
# and reports wall time and peak memory against the target: the largest image + 64 MiB.
# Usage: bench/load_cli.sh [TREE]   (default: /tmp/velkoran-load-tree, made when missing)
# BUILD_DIR (default: build-bench) receives the Release build and the run's output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
tree=$(realpath -m "${1:-/tmp/velkoran-load-tree}")

"$root/bench/build.sh" "$build" velkoran-scan
python3 "$root/tools/make_load_tree.py" "$tree"
scanner=$build/src/cli/velkoran-scan
images=$(find "$tree" -type f -name '*.bin' | wc -l)
largest_bytes=$(find "$tree" -type f -name '*.bin' -printf '%s\n' | sort -n | tail -n 1)
limit_kib=$(( (largest_bytes + 64 * 1024 * 1024) / 1024 ))

"$scanner" "$tree" >/dev/null  # warms the cache

missed=0
measure() {
  local name=$1
  shift
  local out=$build/load-$name.out
  local report
  report=$(/usr/bin/time -v "$scanner" "$@" "$tree" 2>&1 >"$out")
  local wall=${report#*Elapsed (wall clock) time (h:mm:ss or m:ss): }
  wall=${wall%%$'\n'*}
  local peak_kib=${report#*Maximum resident set size (kbytes): }
  peak_kib=${peak_kib%%$'\n'*}
  local blocks=$(( $(wc -l <"$out") / 3 ))
  local verdict="within target"
  if [ "$peak_kib" -gt "$limit_kib" ] || [ "$blocks" -ne "$images" ]; then
    verdict="MISSED"
    missed=1
  fi
  printf '%-22s wall %s, peak RSS %d KiB, %d of %d images reported (limit %d KiB): %s\n' \
    "$name" "$wall" "$peak_kib" "$blocks" "$images" "$limit_kib" "$verdict"
}

echo "Load tree $tree: $images images, largest $(( largest_bytes / 1024 )) KiB"
measure plain
measure sorted-with-log --sort --new-log --log "$build/load.log"
exit "$missed"
