#!/usr/bin/env bash
# Sets up what runs the i686 (32-bit) Windows programs on a machine whose kernel runs no
# 32-bit code: Debian's i386 Wine, unpacked into a private root (no multiarch install),
# runs inside qemu-i386 user emulation, which a binfmt_misc entry starts for every 32-bit
# program Wine starts; the machine's 64-bit wineserver serves it. tools/wine32-run.sh then
# runs a program. Exits 3, having said why, where the kernel refuses the binfmt_misc entry.
set -euo pipefail
root="${VELKORAN_WINE32_ROOT:-${HOME:-/root}/.cache/velkoran-wine32}"
# The preloader reserves Wine's address ranges before anything else maps there; without it
# every start hunts for room and takes about a minute.
packages=(wine32 wine32-preloader libwine libc6 libgcc-s1 libunwind8 liblzma5 libz-mingw-w64)

command -v qemu-i386-static >/dev/null || apt-get install -y qemu-user-static >/dev/null

binfmt=/proc/sys/fs/binfmt_misc
entry="$binfmt/velkoran-i386"
if [ ! -e "$binfmt/register" ]; then mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || true; fi
if [ ! -e "$entry" ]; then
  # 32-bit little-endian ELF executables and shared objects for the 386; F opens qemu now,
  # so that the entry holds wherever a program runs.
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  if ! { [ -w "$binfmt/register" ] &&
         echo ":velkoran-i386:M::$magic:$mask:$(command -v qemu-i386-static):F" >"$binfmt/register"; } 2>/dev/null; then
    echo "setup-wine32: the kernel refuses a binfmt_misc entry for 32-bit programs; the i686 programs cannot run here" >&2
    exit 3
  fi
fi

if [ ! -f "$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll" ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  # apt with its own lists and state for i386 alone: the machine's dpkg never hears of it.
  mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/sources" "$work/debs"
  cp /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list "$work/sources/" 2>/dev/null || true
  [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$work/sources/main.list"
  touch "$work/state/status"
  cat >"$work/apt.conf" <<CONF
APT::Architecture "i386";
APT::Architectures { "i386"; };
APT::Sandbox::User "root";
Dir::State "$work/state";
Dir::State::status "$work/state/status";
Dir::Cache "$work/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$work/sources";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "/dev/null";
CONF
  export APT_CONFIG="$work/apt.conf"
  apt-get update -qq >/dev/null
  # apt says that it downloads as root, unsandboxed: not worth a line.
  (cd "$work/debs" && apt-get download -qq "${packages[@]}" 2>/dev/null)
  if [ "$(ls "$work/debs" | wc -l)" -ne "${#packages[@]}" ]; then
    echo "setup-wine32: could not download ${packages[*]} for i386" >&2
    exit 1
  fi
  rm -rf "$root"
  mkdir -p "$root"
  for deb in "$work/debs"/*.deb; do dpkg -x "$deb" "$root"; done
  # Wine's user32 needs zlib1.dll among its own DLLs.
  cp "$root/usr/i686-w64-mingw32/lib/zlib1.dll" "$root/usr/lib/i386-linux-gnu/wine/i386-windows/"
fi
echo "setup-wine32: i386 Wine in $root"
