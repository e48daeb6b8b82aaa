#!/usr/bin/env bash
# Starts the desktop program on a virtual X display, scans a small sample tree with it as a
# person would (SCAN has the focus after start-up, so a key press starts it), closes the
# completion message and saves a picture of the main window (default docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshot.png}"
build="${BUILD_DIR:-build}"

tools/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELKORAN_GUI=ON >/dev/null
cmake --build "$build" --target velkoran -j"$(nproc)" >/dev/null

# A fixed, readable place, since its paths show in the picture.
work="${TMPDIR:-/tmp}/velkoran-sample"
rm -rf "$work"
mkdir -p "$work/home"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# An image: some bytes, the version marker, the version text, a stop byte.
image() { mkdir -p "$(dirname "$1")"; printf 'boot\x04\x00\x00\x00\x60\x82\x3b%s\x01tail' "$2" > "$1"; }
tree="$work/firmware"
image "$tree/router/rt-main.bin" "RT2.4.1"
image "$tree/router/rt-backup.bin" "RT2.3.9"
image "$tree/camera/cam.bin" "CAM1.0.7"
image "$tree/camera/old/cam.bin" "CAM0.9"
mkdir -p "$tree/архив"
printf 'no version in here' > "$tree/архив/blank.bin"
printf 'not an image' > "$tree/readme.txt"

# A free display of our own; Xvfb writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The folder list starts on the working folder, so the program scans the tree as it starts.
(cd "$tree" && HOME="$work/home" exec "$OLDPWD/$build/src/app/velkoran") 2>/dev/null &
pids+=($!)
main="$(timeout 20 xdotool search --sync --onlyvisible --name '^VELKORAN$' | head -1)"
sleep 0.5
xdotool key --window "$main" space
box="$(timeout 20 xdotool search --sync --onlyvisible --name '^velkoran$' | head -1)"
sleep 0.3
xdotool key --window "$box" Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^velkoran$' >/dev/null || break; sleep 0.1; done
sleep 0.3

mkdir -p "$(dirname "$out")"
import -window "$main" "$out"
echo "saved $out"
