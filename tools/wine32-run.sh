#!/usr/bin/env bash
# Runs an i686 Windows program under Debian's i386 Wine in qemu-i386 user emulation, as
# tools/setup-wine32.sh set it up (run that first), quietly, in a 32-bit prefix of its own
# that the machine's 64-bit wineserver serves.
set -euo pipefail
root="${VELKORAN_WINE32_ROOT:-${HOME:-/root}/.cache/velkoran-wine32}"
export WINEPREFIX="${WINE32PREFIX:-${HOME:-/root}/.cache/velkoran-wine32-prefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINESERVER=/usr/lib/wine/wineserver
# qemu finds the i386 libraries in the private root, and Wine its own DLLs there too: under
# emulation it cannot tell where its loader lies.
export QEMU_LD_PREFIX="$root"
export WINEDLLPATH="$root/usr/lib/i386-linux-gnu/wine"
unset WAYLAND_DISPLAY DISPLAY
wine="$root/usr/lib/wine/wine"

mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
ready="$WINEPREFIX/.velkoran-ready"
if [ ! -f "$ready" ]; then
  # Wine's own services start threads, which emulation does not run, and never end by
  # themselves: once the prefix is written they are stopped with their server.
  timeout 300 "$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
  "$WINESERVER" -k 2>/dev/null || true
  touch "$ready"
fi
# Wine's user32 needs zlib1.dll, which is no DLL of Wine's own and so is looked for only
# among the system's.
system32="$WINEPREFIX/drive_c/windows/system32"
[ -f "$system32/zlib1.dll" ] || cp "$root/usr/i686-w64-mingw32/lib/zlib1.dll" "$system32/"
flock -u 9
exec 9>&-
# The services crashed before wineboot could note the prefix as complete, so every start
# would build it again, crashing the same way: the programs here need neither.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;wineboot.exe,winemenubuilder.exe=d"
exec "$wine" "$@"
