#!/usr/bin/env bash
# Starts the desktop program on a virtual X display, scans a small sample tree with it as a
# person would (SCAN has the focus after start-up, so a key press starts it), closes the
# completion message and saves a picture of the main window (default docs/screenshot.png).
#
# With --windows DIR it goes on and also pictures, into DIR, the completion message
# (completion.png), the error report of a second scan that meets a broken link
# (error.png), the start-path window (start-path.png) and the About window (about.png).
set -euo pipefail
cd "$(dirname "$0")/.."
windows=""
if [ "${1:-}" = "--windows" ]; then
  windows="${2:?--windows needs a folder}"
  shift 2
fi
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

# The visible windows whose titles match, the main window left out: xdotool matches
# titles regardless of case, so the message boxes' "velkoran" matches "VELKORAN" too.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${main:-}" || true; }
# The first such window, once it is there.
window_named() {
  local id
  for _ in $(seq 200); do
    id="$(windows_named "$1" | head -1)"
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\" appeared" >&2
  return 1
}
# Waits until no such window is visible any more.
gone() { for _ in $(seq 50); do [ -z "$(windows_named "$1")" ] && return 0; sleep 0.1; done; }
# Return in a message box, typed as on the keyboard. One sent to the box's window alone
# closes it on the press, and the release, finding the window gone, is never delivered;
# the program then ignores later clicks on SCAN.
press_return() { local id; id="$(window_named "$1")"; xdotool windowfocus --sync "$id" key Return; }
# Pictures the window with this title (after a moment for it to draw itself) into $1.
picture() { local id; id="$(window_named "$2")"; sleep 0.3; import -window "$id" "$1"; echo "saved $1"; }

# The folder list starts on the working folder, so the program scans the tree as it starts.
(cd "$tree" && HOME="$work/home" exec "$OLDPWD/$build/src/app/velkoran") 2>/dev/null &
pids+=($!)
main="$(window_named '^VELKORAN$')"
sleep 0.5
xdotool key --window "$main" space
if [ -n "$windows" ]; then
  mkdir -p "$windows"
  picture "$windows/completion.png" '^velkoran$'
fi
press_return '^velkoran$'
gone '^velkoran$'
sleep 0.3

mkdir -p "$(dirname "$out")"
import -window "$main" "$out"
echo "saved $out"
[ -n "$windows" ] || exit 0

# A click at a point of the main window's client area, which lies below its menu bar.
menu_height() { xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p' | awk '{ print $1 - 740 }'; }
click_main() { xdotool mousemove --window "$main" "$1" "$(( $2 + $(menu_height) ))" click 1; }

# SCAN again, now meeting a link that leads nowhere: the error report.
ln -s missing.bin "$tree/camera/broken.bin"
click_main 349 588
picture "$windows/error.png" '^velkoran$'
press_return '^velkoran$'
gone '^velkoran$'

# DIR, then the start-path window's OK.
click_main 117 541
picture "$windows/start-path.png" '^стартовый путь$'
xdotool mousemove --window "$(window_named '^стартовый путь$')" 93 236 click 1
gone '^стартовый путь$'

# The menu bar's one entry.
xdotool mousemove --window "$main" 30 "$(( $(menu_height) / 2 ))" click 1
picture "$windows/about.png" '^О программе$'
