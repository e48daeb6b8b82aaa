#!/usr/bin/env bash
# The desktop program read as a screen reader on Linux reads it, through AT-SPI on a
# private session bus and a virtual display (session.sh): the main window a frame, each
# group box under its own caption, the memo an editable multi-line text holding the scan's
# report, and the start-path and About windows dialogs. Usage: run.sh PATH/TO/velkoran
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${VELKORAN_ATSPI_SESSION:-}" ]; then
  status=0
  "$here/session.sh" "$0" "$@" || status=$?
  # Skipped: session.sh said why.
  [ "$status" -eq 77 ] && exit 0
  exit "$status"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Two images with a version text and one without.
image() { mkdir -p "$(dirname "$1")"; printf 'boot\x04\x00\x00\x00\x60\x82\x3b%s\x01tail' "$2" > "$1"; }
image "$work/tree/a.bin" "RT2.4.1"
image "$work/tree/sub/b.bin" "CAM1.0"
printf 'no version in here' > "$work/tree/sub/blank.bin"
mkdir -p "$work/home"

(cd "$work/tree" && HOME="$work/home" exec "$program") 2>"$work/stderr" &
pid=$!
timeout 120 /usr/bin/python3 "$here/read_windows.py" "$work/tree" || {
  echo "accessibility: the program's stderr:" >&2
  cat "$work/stderr" >&2
  exit 1
}
