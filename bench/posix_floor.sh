#!/usr/bin/env bash
# Times velkoran-scan on a warm tree against the floor of the system's own calls under it
# (posix_floor: a walk with one read of each image, then with two as the scanner makes
# them, by whole paths and by names beside the folder's descriptor) and against
# `rg -a -c` for the version marker, on the small and the mixed corpus.
#
# Every command takes its turn in each round, so that a machine loaded by other work weighs
# on all of them alike; the first round warms the cache and is not counted. Medians, each
# as a ratio to rg's.
# Usage: bench/posix_floor.sh [CORPORA_FOLDER]   (default: BUILD_DIR/corpora)
# BUILD_DIR (default: build-bench); RUNS rounds (default: 20); CPUS, a taskset list (say
# 0,1), runs every command on those processors alone, as in compare.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
corpora=$(realpath -m "${1:-$build/corpora}")

"$root/bench/build.sh" "$build" velkoran-scan posix_floor
python3 "$root/tools/make_corpora.py" "$corpora"

python3 - "$build" "$corpora" "${RUNS:-20}" "${CPUS:-}" <<'PY' | tee "$build/posix-floor.txt"
import statistics, subprocess, sys, time

build, corpora, runs, cpus = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
pin = ["taskset", "-c", cpus] if cpus else []
scanner, floor = f"{build}/src/cli/velkoran-scan", f"{build}/bench/posix_floor"
marker = r"(?-u:\x04\x00\x00\x00\x60\x82;)"
sides = {
    "floor, one read": [floor, "one-read"],
    "floor, one read, by name": [floor, "one-read", "--relative"],
    "floor, two reads": [floor, "two-reads"],
    "floor, two reads, by name": [floor, "two-reads", "--relative"],
    "velkoran-scan --no-read-ahead": [scanner, "--no-read-ahead"],
    "velkoran-scan": [scanner],
    "rg": ["rg", "-a", "-c", "--no-ignore", "--hidden", "-g", "*.bin", marker],
}


def timed(command):
    started = time.perf_counter()
    # rg exits 1 when no file matches; any other end is a fault of the run
    if subprocess.run(pin + command, stdout=subprocess.DEVNULL).returncode not in (0, 1):
        sys.exit(f"posix_floor: {' '.join(command)} failed")
    return time.perf_counter() - started


for name in ("small-50k", "mixed-600"):
    corpus = f"{corpora}/{name}"
    times = {side: [] for side in sides}
    for run in range(runs + 1):
        for side, command in sides.items():
            seconds = timed(command + [corpus])
            if run > 0:
                times[side].append(seconds)
    median = {side: statistics.median(values) for side, values in times.items()}
    print(f"\n{name}, warm cache, medians of {runs} rounds{', on processors ' + cpus if cpus else ''}:")
    for side in sides:
        print(f"  {side:32s} {median[side] * 1000:8.1f} ms  {median[side] / median['rg']:5.2f}x rg")
PY
