#!/usr/bin/env bash
# Times velkoran-scan.exe and velkoran.exe under Wine against the floor of the system's own
# calls (win32_floor.exe: FindFirstFileW over folder\*.*, one CreateFileW and ReadFile per
# image) on 20,000 images of 2 KB in 20 folders, warm cache. Targets: the scanner at most
# 1.5x the floor, the window at most 1.5x the scanner.
#
# The floor, the scanner and the window take turns in each round, so that a machine loaded
# by other work weighs on all of them alike; each round notes the load average. (On Windows
# the scanner reads nothing ahead, so --no-read-ahead would time the same work.) The floor
# and the scanner (also with --log, as the window writes one) are timed from start to end;
# the window as a user sees it on a virtual X display (Xvfb): started in the corpus folder
# with default settings (log on, c:\log.txt in the prefix), Return pressed on SCAN once the
# main window has the focus, timed from the key to the moment the completion message is
# mapped (the X server's events, not polling). Each window run's log must match the
# scanner's.
#
# It builds nothing: the Windows tree must have been configured with -DVELKORAN_BENCH=ON and
# win32_floor, velkoran-scan and velkoran built.
# Usage: bench/win32_floor.sh [CORPUS_FOLDER]   BUILD_DIR (default: build-windows/x86_64),
# RUNS (rounds, default: 5), WINEPREFIX (default: tools/wine-run.sh's). Needs python3-xlib.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-windows/x86_64}")
corpus=$(realpath -m "${1:-$build/corpora/win32-20k}")
runs=${RUNS:-5}
for program in win32_floor velkoran-scan velkoran; do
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

# Every program runs with the same display, so that the wrapper keeps one Wine server
# (it starts a new one for a program on another display).
source "$root/bench/private_display.sh"
export WINEPREFIX="${WINEPREFIX:-${HOME:-/root}/.cache/velkoran-wine}"

# Debian's python3-xlib, whatever python3 comes first on PATH.
/usr/bin/python3 - "$root/tools/wine-run.sh" "$build" "$corpus" "$runs" <<'PY' | tee "$build/win32-floor.txt"
import filecmp, os, select, statistics, subprocess, sys, time
from Xlib import X, XK, display
from Xlib.ext import xtest

wine, build, corpus, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
# Wine shows "/" as drive Z:.
target = "Z:" + corpus.replace("/", "\\")
drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
window_log = os.path.join(drive_c, "log.txt")
scanner_log = os.path.join(drive_c, "velkoran-bench-scan-log.txt")
MAIN_CAPTION, BOX_CAPTION = "VELKORAN", "velkoran"

x = display.Display()
root = x.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
RETURN = x.keysym_to_keycode(XK.string_to_keysym("Return"))


def caption(window):
    try:
        name = window.get_full_property(x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING"))
        return name.value.decode() if name else window.get_wm_name()
    except Exception:  # gone again already
        return None


def wait_for(kind, wanted, deadline=900):
    """The next event of this kind for the window with this caption (or this window)."""
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        if not x.pending_events():
            select.select([x], [], [], 1)
            continue
        event = x.next_event()
        now = time.monotonic()
        if event.type != kind or event.window.id == root.id:
            continue
        if caption(event.window) == wanted if isinstance(wanted, str) else event.window.id == wanted.id:
            return event.window, now
    sys.exit(f"win32_floor: no {wanted!r} window within {deadline} s")


def press(window, key):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    x.sync()
    xtest.fake_input(x, X.KeyPress, key)
    xtest.fake_input(x, X.KeyRelease, key)
    x.flush()


def timed(*args):
    started = time.monotonic()
    subprocess.run([wine, *args], check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - started


def window_run():
    if os.path.exists(window_log):
        os.remove(window_log)
    process = subprocess.Popen([wine, os.path.join(build, "velkoran.exe")], cwd=corpus,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main, _ = wait_for(X.MapNotify, MAIN_CAPTION, 60)
        # The first activation sets the defaults and puts the focus on SCAN; let it settle.
        time.sleep(1.0)
        started = time.monotonic()
        press(main, RETURN)
        box, mapped = wait_for(X.MapNotify, BOX_CAPTION)
        time.sleep(0.1)
        press(box, RETURN)
        wait_for(X.UnmapNotify, box, 60)
        return mapped - started
    finally:
        process.terminate()
        process.wait()


def load():
    return float(open("/proc/loadavg").read().split()[0])


print(subprocess.run([wine, os.path.join(build, "win32_floor.exe"), target], check=True,
                     capture_output=True, text=True).stdout.strip())
sides = ["floor", "velkoran-scan", "velkoran-scan --log", "window"]
times = {side: [] for side in sides}
loads = []
for run in range(runs + 1):  # the first round warms the cache and is not counted
    before = load()
    floor = timed(os.path.join(build, "win32_floor.exe"), target)
    scan = timed(os.path.join(build, "velkoran-scan.exe"), target)
    logged = timed(os.path.join(build, "velkoran-scan.exe"), "--log", scanner_log, "--new-log", target)
    window = window_run()
    if not filecmp.cmp(window_log, scanner_log, shallow=False):
        sys.exit("win32_floor: the window's log differs from velkoran-scan's")
    if run == 0:
        continue
    loads.append((before + load()) / 2)
    for side, seconds in zip(sides, (floor, scan, logged, window)):
        times[side].append(seconds)
    print(f"round {run}: floor {floor:.2f} s, scanner {scan:.2f} s ({scan / floor:.2f}x), "
          f"--log {logged:.2f} s, "
          f"window {window:.2f} s ({window / logged:.2f}x the scanner with its log); load {loads[-1]:.1f}", flush=True)

median = {side: statistics.median(values) for side, values in times.items()}
floor, logged = median["floor"], median["velkoran-scan --log"]
print(f"\nMedians, warm cache, load average {statistics.median(loads):.1f} "
      "(targets: scanner at most 1.5x the floor, window at most 1.5x the scanner with its log):")
for side in sides:
    print(f"  {side:32s} {median[side]:7.2f} s  {median[side] / floor:5.2f}x the floor"
          + (f"  {median[side] / logged:5.2f}x the scanner with its log" if side == "window" else ""))
PY
