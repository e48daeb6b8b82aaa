#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader listens: on a virtual display, with
# a session bus and an accessibility bus of its own, and Qt's accessibility on. Exits 77,
# which ctest counts as skipped, when the accessibility bus cannot start at all.
set -euo pipefail

if [ -z "${VELKORAN_ATSPI_SESSION:-}" ]; then
  # The buses' own notes on stderr are left out.
  exec timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- env VELKORAN_ATSPI_SESSION=1 "$0" "$@" 2> >(grep -v -e '^dbus-daemon' -e '^SpiRegistry' >&2)
fi

# Qt joins the accessibility bus only once it is there; asking for its address starts it.
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
  echo "accessibility: skipped, the AT-SPI bus could not be started on this machine"
  exit 77
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
