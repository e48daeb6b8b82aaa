#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine, quietly: ctest's
# emulator for the cross-built tests, and the way to try a built .exe by hand. One prefix
# and one persistent wine server are kept, so that each start costs no second of set-up.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${HOME:-/root}/.cache/velkoran-wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Console programs need no display; the window tests use the one the caller gives (test.sh
# runs them on a virtual one).
unset WAYLAND_DISPLAY
wine_dir=/usr/lib/wine
wine="$wine_dir/wine64"
export WINESERVER="$wine_dir/wineserver"

# Says which X server a program would draw on: the display's name and, for a local one,
# its socket's inode and time, so that a new virtual display on a reused number differs.
display_identity() {
  local display="${DISPLAY:-}" number
  number="${display#*:}"
  number="${number%%.*}"
  printf '%s' "${display:-none}"
  if [ -n "$display" ] && [ -S "/tmp/.X11-unix/X$number" ]; then
    printf ' %s' "$(stat -c '%i %Y' "/tmp/.X11-unix/X$number")"
  fi
}

mkdir -p "$WINEPREFIX"
# Two first runs at once would both build the prefix, and two runs for different displays
# would share a server: the lock makes each wait for the one before it.
exec 9>"$WINEPREFIX.lock"
flock 9
# Wine writes its registry early in building a prefix, so only this mark, set once the
# build has finished, says the prefix is ready.
ready="$WINEPREFIX/.velkoran-ready"
if [ ! -f "$ready" ]; then
  "$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
  # Without a window manager Wine draws the frames itself and gives windows the focus,
  # so the window tests see the sizes and the focus a desktop gives.
  for value in Decorated Managed; do
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v "$value" /d N /f </dev/null >/dev/null 2>&1 || true
  done
  # Wine's own bitmap fonts, "MS Sans Serif" among them, from Debian's fonts-wine.
  if [ -d /usr/share/wine/fonts ]; then cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true; fi
  "$WINESERVER" -w
  touch "$ready"
fi
# A Windows system draws a Chinese letter that the memo's font lacks in a Chinese font of
# its own; Wine's Uniscribe falls back only to a face that the prefix names for the script
# (hexadecimal of "hani", the script's tag, read as a little-endian number). Debian's
# fonts-wqy-microhei stands in for that font. An older prefix gets this once, on its own mark.
han_fallback="$WINEPREFIX/.velkoran-han-fallback"
if [ ! -f "$han_fallback" ]; then
  "$wine" reg add 'HKCU\Software\Wine\Uniscribe\Fallback' /v 696e6168 /d 'WenQuanYi Micro Hei' /f </dev/null >/dev/null
  "$WINESERVER" -w
  touch "$han_fallback"
fi
# A server's desktop keeps the display it started on, and every later program of the
# prefix draws there: with none, windows are never really made and have no size. A program
# for another display, or a new X server behind the same name, gets a server of its own.
shown_on="$WINEPREFIX/.velkoran-display"
if [ "$(cat "$shown_on" 2>/dev/null)" != "$(display_identity)" ]; then
  "$WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  "$WINESERVER" -w </dev/null >/dev/null 2>&1 || true
  display_identity >"$shown_on"
fi
# A server that stays up a while after its last program spares each next start the
# server's own start-up, and still ends by itself once the tests are over.
if "$WINESERVER" -p30 </dev/null >/dev/null 2>&1 9>&-; then
  # A new server's desktop and service processes outlive the program that starts them and
  # would hold its output open until the server ends, so ctest would wait for them: they
  # are started here, on nobody's output.
  "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
flock -u 9
exec 9>&-
exec "$wine" "$@"
