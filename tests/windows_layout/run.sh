#!/usr/bin/env bash
# The windows' layout test (windows_layout_test) under Wine at 96, 120 and 144 DPI, on a
# screen large enough for the main window at 144, and its completion-message case on a
# screen 300 pixels wide. The DPI is the desktop's, set in a Wine prefix of its own.
#
#   tests/windows_layout/run.sh [BUILD]    (BUILD: build-windows/x86_64)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build-windows/x86_64}")"
exe="$build/windows_layout_test.exe"
[ -f "$exe" ] || { echo "no $exe: build it first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velkoran-layout.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# $1: the screen, then the test's arguments. The DPI is read as a program starts.
run_on_screen() {
  local screen="$1"
  shift
  xvfb-run -a -s "-screen 0 ${screen}x24" tools/wine-run.sh "$exe" "$@" </dev/null
}

for dpi in 96 120 144; do
  echo "windows layout: at $dpi DPI"
  tools/wine-run.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  VELKORAN_TEST_DPI="$dpi" run_on_screen 2000x1800 --gtest_filter=-*CompletionMessage* --gtest_brief=1
done
echo "windows layout: the completion message on a screen 300 pixels wide"
run_on_screen 300x1000 --gtest_filter=*CompletionMessage* --gtest_brief=1
