#!/usr/bin/env bash
# velkoran-scan.exe under Wine against the Linux velkoran-scan on one generated tree of
# 2,000 images: the same blocks in the same order on stdout and in the log, byte for byte,
# once the path lines' "/" are read as "\" and stdout's lines end in CR LF, as Windows'
# redirected output does (UTF-8 on both, so the no-data text is the same).
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_scan="${1:-build/src/cli/velkoran-scan}"
windows_scan="${2:-build-windows/x86_64/velkoran-scan.exe}"
# How the Windows program is run, and its own options: the i686 run uses another Wine.
windows_run="${WINDOWS_RUN:-tools/wine-run.sh}"
read -r -a windows_options <<<"${WINDOWS_OPTIONS:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work/fw" <<'PY'
import random, sys
from pathlib import Path
root = Path(sys.argv[1])
rng = random.Random(9)
marker = bytes.fromhex("04000000 60823B")
for i in range(2000):
    folder = root / f"d{i % 7}" / f"e{i % 5}"
    folder.mkdir(parents=True, exist_ok=True)
    body = bytearray(rng.randbytes(rng.randrange(16, 600)))
    kind = i % 3
    if kind == 0:
        text = marker + f"V{i}.{rng.randrange(100)} build/{i}".encode() + b"\x01"
    elif kind == 1:
        text = b"STACKEND__S_" + str(i).encode() + b"__\xff"
    else:
        text = b""
    at = rng.randrange(len(body))
    body[at:at] = text
    (folder / f"image{i:04d}.bin").write_bytes(bytes(body))
    (folder / f"other{i:04d}.txt").write_bytes(b"x")
PY

(cd "$work" && "$OLDPWD/$linux_scan" --sort --log linux.log fw >linux.out)
(cd "$work" && "$OLDPWD/$windows_run" "$OLDPWD/$windows_scan" "${windows_options[@]}" --sort --log windows.log fw >windows.out)

# Every third line is a path line.
as_windows_paths() { awk '{ if (NR % 3 == 0) gsub("/", "\\"); print }'; }
as_windows_paths <"$work/linux.out" | sed 's/$/\r/' >"$work/expected.out"
as_windows_paths <"$work/linux.log" >"$work/expected.log"
cmp "$work/expected.out" "$work/windows.out"
cmp "$work/expected.log" "$work/windows.log"
echo "same_as_linux: $(($(wc -l <"$work/windows.out") / 3)) blocks of $(basename "$(dirname "$windows_scan")") the same on stdout and in the log"
