#!/usr/bin/env bash
# One run of velkoran.exe as a person drives it, under Wine on a virtual X display: SCAN
# over a generated tree with the log on, the completion message closed with Enter, and the
# log's bytes checked against the report blocks the tree must give.
#
#   tests/windows_e2e/run.sh [--screenshot OUT.png] [PATH/TO/velkoran.exe]
#
# The exe defaults to build-windows/x86_64/velkoran.exe. Needs wine64, Xvfb, xdotool,
# python3, and ImageMagick's import for --screenshot. Wine's own fonts (Debian's
# fonts-wine) give the windows their "MS Sans Serif"; without them Wine substitutes another
# face and the run still passes.
set -euo pipefail
cd "$(dirname "$0")/../.."

shot=""
if [ "${1:-}" = "--screenshot" ]; then
  shot="$(realpath -m "${2:?--screenshot needs a file}")"
  shift 2
fi
exe="$(realpath "${1:-build-windows/x86_64/velkoran.exe}")"
[ -f "$exe" ] || { echo "no $exe: build it first" >&2; exit 2; }

wine_run="$PWD/tools/wine-run.sh"
wineserver=/usr/lib/wine/wineserver

work=$(mktemp -d "${TMPDIR:-/tmp}/velkoran-e2e.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# The tree's path shows in a picture: there it is a fixed, readable one.
tree="$work/tree"
[ -n "$shot" ] && tree="${TMPDIR:-/tmp}/velkoran-windows-sample/firmware"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
  [ -n "$shot" ] && rm -rf "$(dirname "$tree")"
  return 0
}
trap cleanup EXIT

fail() { echo "windows e2e: $*" >&2; exit 1; }

# xdotool matches titles without regard to case, and the completion message's caption
# ("Velkoran", the program file's name) differs from the main window's only in case: a
# window is told by its id, "other than $3".
# Waits up to $2 seconds for a window titled $1 (other than window $3); prints its id.
wait_window() {
  local id i
  for ((i = 0; i < $2 * 5; ++i)); do
    for id in $(xdotool search --name "^$1\$" 2>/dev/null || true); do
      [ "$id" != "${3:-}" ] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}
# Waits up to $2 seconds for window $1 to be gone.
wait_gone() {
  local i
  for ((i = 0; i < $2 * 5; ++i)); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
# Keys go to the window that has the X input focus: wait until that is $1.
wait_focus() {
  local i
  for ((i = 0; i < 50; ++i)); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# A display of our own, so that other sessions' windows never take our keys.
display=57
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)

# The tree: images with a version text, one without, and files the walk must pass over.
rm -rf "$tree"
python3 - "$tree" <<'PY'
import os, sys
tree = sys.argv[1]
marker = bytes.fromhex("040000006082 3b".replace(" ", ""))
def image(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(body)
image(f"{tree}/router/main.bin", b"boot" + marker + b"RT2.4.1 build\x01tail")
image(f"{tree}/router/old/backup.bin", b"\x00" * 100 + marker + b"__RT2.3.9-beta__\xff")
image(f"{tree}/camera.bin", b"head STACKENDCAM1.0.7\x01")
image(f"{tree}/blank.bin", b"no marker here")
image(f"{tree}/notes.txt", b"boot" + marker + b"NOT-SCANNED\x01")
image(f"{tree}/upper.BIN", b"boot" + marker + b"NOT-SCANNED\x01")
PY

# Started in the tree: the start-path window's folder list, and so the scan, begins there.
# The wrapper builds the fresh prefix first, as the window tests have theirs.
(cd "$tree" && exec "$wine_run" "$exe") >"$work/velkoran.log" 2>&1 &
pids+=($!)
program=$!

main=$(wait_window VELKORAN 60) || fail "the main window did not appear"
wait_focus "$main" || fail "the main window did not get the focus"
sleep 0.5
# SCAN has the focus after the first activation: Enter presses it.
xdotool key Return
box=$(wait_window Velkoran 60 "$main") || fail "no completion message"
wait_focus "$box" || fail "the completion message did not get the focus"
if [ -n "$shot" ]; then
  mkdir -p "$(dirname "$shot")"
  # The main window's frame as laid out: 721 x 786 at 236, 130; the message box sits in
  # the screen's middle, so it is closed first.
  xdotool key Return
  wait_gone "$box" 10 || fail "Enter did not close the completion message"
  sleep 0.5
  import -window root -crop 721x786+236+130 +repage "$shot"
else
  xdotool key Return
  wait_gone "$box" 10 || fail "Enter did not close the completion message"
fi

python3 - "$WINEPREFIX/drive_c/log.txt" "$tree" <<'PY' || fail "the log's bytes are wrong"
import sys
log_path, tree = sys.argv[1], sys.argv[2]
data = open(log_path, "rb").read()
root = ("Z:" + tree.replace("/", "\\")).encode("ascii")
stars = b"*" * 62
expected = {
    root + b"\\router\\main.bin": b"RT2.4.1-build",
    root + b"\\router\\old\\backup.bin": b"RT2.3.9_beta",
    root + b"\\camera.bin": b"CAM1.0.7",
    root + b"\\blank.bin": "данных нет . . . . . . . . . . .".encode("cp1251"),
}
if not data.endswith(b"\r\n"):
    sys.exit(f"log does not end in CR LF: {data[-20:]!r}")
lines = data[:-2].split(b"\r\n")
if len(lines) != 3 * len(expected):
    sys.exit(f"{len(lines)} lines, expected {3 * len(expected)}:\n{data!r}")
found = {}
for i in range(0, len(lines), 3):
    separator, text, path = lines[i:i + 3]
    if separator != stars:
        sys.exit(f"block {i // 3}: separator {separator!r}")
    found[path] = text
if found != expected:
    sys.exit(f"blocks differ:\n found    {found!r}\n expected {expected!r}")
print(f"windows e2e: log holds the {len(expected)} report blocks, {len(data)} bytes")
PY

# Alt+F4 closes the main window, which ends the program.
xdotool key alt+F4
for ((i = 0; i < 50; ++i)); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
kill -0 "$program" 2>/dev/null && fail "the program did not end when its main window closed"
echo "windows e2e: passed"
