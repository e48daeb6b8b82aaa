#!/usr/bin/env bash
# Times velkoran-scan.exe under Wine against the floor of the system's own calls
# (win32_floor.exe: FindFirstFileW over folder\*.*, one CreateFileW and ReadFile per image)
# on 20,000 images of 2 KB in 20 folders, warm cache, with and without read-ahead.
# Target: the scanner at most 1.5x the floor. It builds nothing: the Windows tree must have
# been configured with -DVELKORAN_BENCH=ON and win32_floor and velkoran-scan built.
# Usage: bench/win32_floor.sh [CORPUS_FOLDER]   BUILD_DIR (default: build-windows/x86_64),
# RUNS (default: 5).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-windows/x86_64}")
corpus=$(realpath -m "${1:-$build/corpora/win32-20k}")
runs=${RUNS:-5}
for program in win32_floor velkoran-scan; do
  if [ ! -f "$build/$program.exe" ]; then
    echo "win32_floor.sh: $build/$program.exe is missing; build the target $program there first" >&2
    exit 1
  fi
done

python3 - "$corpus" <<'PY'
import random, sys
from pathlib import Path
root = Path(sys.argv[1])
if (root / "d19" / "image0999.bin").exists():
    sys.exit(0)
rng = random.Random(20)
marker = bytes.fromhex("04000000 60823B")
for f in range(20):
    folder = root / f"d{f:02d}"
    folder.mkdir(parents=True, exist_ok=True)
    for i in range(1000):
        body = bytearray(rng.randbytes(2048))
        if i % 2 == 0:
            text = marker + f"V{f}.{i}".encode() + b"\x01"
            body[1900:1900 + len(text)] = text
        (folder / f"image{i:04d}.bin").write_bytes(bytes(body))
PY

wine="$root/tools/wine-run.sh"
# The Windows path of the corpus: Wine shows "/" as drive Z:.
target="Z:${corpus//\//\\}"
"$wine" "$build/win32_floor.exe" "$target" | tr -d '\r'
hyperfine --shell=bash --warmup 1 --runs "$runs" --export-json "$build/hyperfine-win32-floor.json" \
  -n floor "'$wine' '$build/win32_floor.exe' '$target' >/dev/null" \
  -n velkoran-scan "'$wine' '$build/velkoran-scan.exe' '$target' >/dev/null" \
  -n 'velkoran-scan --no-read-ahead' "'$wine' '$build/velkoran-scan.exe' --no-read-ahead '$target' >/dev/null" |
  grep -E 'Benchmark|Time|Range'

python3 - "$build/hyperfine-win32-floor.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
floor = results["floor"]
print("\nMedians, warm cache (target: scanner at most 1.5x the floor):")
for name, median in results.items():
    print(f"  {name:32s} {median:7.2f} s  {median / floor:5.2f}x the floor")
PY
