#!/usr/bin/env bash
# The i686 velkoran-scan.exe, the home platform's own architecture, under i386 Wine in
# qemu-i386 user emulation: the same blocks as the Linux scanner on the 2,000-image tree,
# and an image past 4 GiB, whose size a 32-bit program must not cut to 32 bits: it cannot
# be held in memory, so it is passed over with the out-of-memory failure, and the scan goes
# on. Emulation runs no second thread of a 32-bit program, so the scanner reads without
# read-ahead. Skipped, with a line that says so, only where the kernel refuses the
# binfmt_misc entry that emulation needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_scan="${1:-build/src/cli/velkoran-scan}"
windows_scan="${2:-build-windows/i686/velkoran-scan.exe}"

status=0
tools/setup-wine32.sh >/dev/null || status=$?
if [ "$status" -eq 3 ]; then
  echo "i686_same_as_linux: SKIPPED: this kernel takes no binfmt_misc entry, so no 32-bit program runs here"
  exit 0
fi
[ "$status" -eq 0 ] || exit "$status"

WINDOWS_RUN=tools/wine32-run.sh WINDOWS_OPTIONS=--no-read-ahead tests/windows/same_as_linux.sh "$linux_scan" "$windows_scan"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Sparse: 4 GiB of holes, then the marker and its text.
truncate -s 4G "$work/huge.bin"
printf '\x04\x00\x00\x00\x60\x82\x3BHUGE\x01' >>"$work/huge.bin"
printf '\x04\x00\x00\x00\x60\x82\x3BSMALL\x01' >"$work/small.bin"
(cd "$work" && "$OLDPWD/tools/wine32-run.sh" "$OLDPWD/$windows_scan" --no-read-ahead --keep-going huge.bin small.bin \
  >out 2>err) && status=0 || status=$?
printf '%s\r\n' '**************************************************************' SMALL small.bin >"$work/expected.out"
printf 'huge.bin: Out of memory while expanding memory stream.\r\n' >"$work/expected.err"
cmp "$work/expected.out" "$work/out"
# Wine's own notice that it has no FreeType in the private root is not the program's.
grep -v -e '^Wine cannot find the FreeType' -e '^use TrueType fonts' -e '^or equal to 2.0.5' -e '^http://www.freetype.org' \
  "$work/err" >"$work/program.err" || true
cmp "$work/expected.err" "$work/program.err"
[ "$status" -eq 1 ] || { echo "i686_same_as_linux: exit status $status for an image passed over, not 1" >&2; exit 1; }
echo "i686_same_as_linux: an image past 4 GiB is passed over as out of memory, the scan goes on"
