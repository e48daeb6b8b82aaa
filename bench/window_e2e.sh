#!/usr/bin/env bash
# Times a SCAN in the desktop program as a user sees it, on a real X server (Xvfb), against
# velkoran-scan --log FILE --new-log on the same tree, warm cache, on both generated corpora.
#
# Each window run starts the program in the corpus folder (its start folder) with a home of
# its own, default settings (log switch on, the log in the home folder), waits for the main
# window, gives it the focus, presses Space (SCAN has the focus after start-up) and takes
# the time from that key press to the moment the completion message is mapped; Return
# closes the message and the program is ended. The X server's own events are waited for,
# so the time is not rounded to a polling step. Window and scanner runs alternate, so that
# a machine loaded by other work weighs on both sides alike; each run's log must hold the
# same bytes as the scanner's. Beside the times, the processor time each side used: the
# program's and the X server's from the key press to the message, the scanner's whole run.
# Unlike the times, those hardly move with the machine's load.
#
# Usage: bench/window_e2e.sh [CORPORA_FOLDER]   (default: BUILD_DIR/corpora)
# BUILD_DIR (default: build-bench) receives the Release build and the figures
# (window-e2e.txt); RUNS sets the timed runs on each side (default: 7); CORPORA the corpus
# names to time (default: "large-1gib small-50k").
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-bench}")
corpora=$(realpath -m "${1:-$build/corpora}")
runs=${RUNS:-7}
names=${CORPORA:-large-1gib small-50k}

"$root/bench/build.sh" "$build" velkoran velkoran-scan
python3 "$root/tools/make_corpora.py" "$corpora"

source "$root/bench/private_display.sh"

echo "load before: $(uptime)"
# Debian's python3-xlib, whatever python3 comes first on PATH.
/usr/bin/python3 - "$build/src/app/velkoran" "$build/src/cli/velkoran-scan" "$corpora" "$work" "$runs" "$xvfb" $names \
  <<'PY' | tee "$build/window-e2e.txt"
import filecmp, os, resource, select, statistics, subprocess, sys, time
from Xlib import X, XK, display
from Xlib.ext import xtest

program, scanner, corpora, work, runs, xvfb = sys.argv[1:7]
names, runs = sys.argv[7:], int(runs)
TICK = os.sysconf("SC_CLK_TCK")
TARGETS = {"large-1gib": 1.1, "small-50k": 1.5}
MAIN_CAPTION, BOX_CAPTION = "VELKORAN", "velkoran"

x = display.Display()
root = x.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
SPACE = x.keysym_to_keycode(XK.string_to_keysym("space"))
RETURN = x.keysym_to_keycode(XK.string_to_keysym("Return"))


def caption(window):
    try:
        name = window.get_full_property(x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING"))
        return name.value.decode() if name else window.get_wm_name()
    except Exception:  # gone again already
        return None


def wait_for(kind, wanted, deadline=600):
    """The next event of this kind for the top-level window with this caption (or this
    window), and when it came."""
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
    sys.exit(f"window_e2e: no {wanted!r} window within {deadline} s")


def cpu_seconds(pid):
    """User and system time of a running process."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def press(window, key):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    x.sync()
    xtest.fake_input(x, X.KeyPress, key)
    xtest.fake_input(x, X.KeyRelease, key)
    x.flush()


def window_run(corpus, home):
    log = os.path.join(home, "log.txt")
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ, HOME=home)
    process = subprocess.Popen([program], cwd=corpus, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main, _ = wait_for(X.MapNotify, MAIN_CAPTION, 30)
        # The first activation sets the defaults and puts the focus on SCAN; let it settle.
        time.sleep(0.5)
        cpu_before = cpu_seconds(process.pid) + cpu_seconds(xvfb)
        started = time.monotonic()
        press(main, SPACE)
        box, mapped = wait_for(X.MapNotify, BOX_CAPTION)
        cpu = cpu_seconds(process.pid) + cpu_seconds(xvfb) - cpu_before
        time.sleep(0.05)
        press(box, RETURN)
        wait_for(X.UnmapNotify, box, 30)
        return mapped - started, cpu, log
    finally:
        process.terminate()
        process.wait()


def scanner_run(corpus, log):
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    started = time.monotonic()
    subprocess.run([scanner, "--log", log, "--new-log", corpus], check=True, stdout=subprocess.DEVNULL)
    seconds = time.monotonic() - started
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return seconds, after.ru_utime + after.ru_stime - usage.ru_utime - usage.ru_stime


results = {}
for name in names:
    corpus = os.path.join(corpora, name)
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    cli_log = os.path.join(work, "cli-log.txt")
    print(f"== {name}", flush=True)
    window_times, cli_times, window_cpu, cli_cpu = [], [], [], []
    for run in range(runs + 1):  # the first pair warms the cache and is not counted
        cli, cli_used = scanner_run(corpus, cli_log)
        window, window_used, window_log = window_run(corpus, home)
        if not filecmp.cmp(window_log, cli_log, shallow=False):
            sys.exit(f"window_e2e: the window's log differs from velkoran-scan's on {name}")
        if run == 0:
            continue
        cli_times.append(cli)
        window_times.append(window)
        cli_cpu.append(cli_used)
        window_cpu.append(window_used)
        print(f"run {run}: window {window * 1000:.0f} ms, velkoran-scan {cli * 1000:.0f} ms, {window / cli:.2f}x; "
              f"processor {window_used * 1000:.0f} ms against {cli_used * 1000:.0f} ms", flush=True)
    paired = [w / c for w, c in zip(window_times, cli_times)]
    results[name] = [statistics.median(v) for v in (window_times, cli_times, paired, window_cpu, cli_cpu)]

# The pairs ran back to back, under much the same load: the median of their ratios is the
# verdict.
print("\nMedians, warm cache, key press to completion message (target in brackets):")
for name, (window, cli, ratio, window_used, cli_used) in results.items():
    limit = TARGETS.get(name)
    verdict = f" [<= {limit}x: {'met' if ratio <= limit else 'MISSED'}]" if limit else ""
    print(f"  {name}: window {window * 1000:.0f} ms, velkoran-scan {cli * 1000:.0f} ms, pairs {ratio:.2f}x{verdict}; "
          f"processor time {window_used * 1000:.0f} ms against {cli_used * 1000:.0f} ms, {window_used / cli_used:.2f}x")
PY
echo "load after: $(uptime)"
