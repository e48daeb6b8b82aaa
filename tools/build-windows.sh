#!/usr/bin/env bash
# Builds the Windows programs for 32-bit (i686, the home platform) and 64-bit (x86_64)
# Windows into OUT/<arch>/ (OUT is build-windows unless given), packs each into a zip with a
# short README and into an installer (.msi), and checks that every program imports only the
# system's known DLLs. The x86_64 build carries the tests, which ctest runs under Wine.
#
#   tools/build-windows.sh [OUT]
#
# VELKORAN_WINDOWS_TESTS=OFF leaves the tests out of the x86_64 build (a second build made
# only to compare its files with the first). VELKORAN_WERROR=ON makes the project's warnings
# errors, as ./test.sh does.
#
# Two runs on one commit give byte-identical .exe, .zip and .msi files: the link writes no
# time, and every time packed is the last commit's (SOURCE_DATE_EPOCH).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-windows}"
version="$(sed -n 's/^project(velkoran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)}"
export LC_ALL=C TZ=UTC

# The system loads these from its own folder whatever lies beside the program (its known
# DLLs); COMCTL32.DLL comes through the manifest's side-by-side assembly. Any other DLL is
# loaded at run time from the system folder, never imported.
allowed_dlls=" KERNEL32.DLL USER32.DLL GDI32.DLL COMCTL32.DLL COMDLG32.DLL ADVAPI32.DLL SHELL32.DLL SHLWAPI.DLL
  OLE32.DLL OLEAUT32.DLL IMM32.DLL MSVCRT.DLL "

check_imports() {
  local objdump="$1" program="$2" dll
  for dll in $("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]'); do
    if [[ "$allowed_dlls" != *" $dll "* ]]; then
      echo "build-windows: $program imports $dll, which is not a known DLL: a file of that name beside it would be loaded" >&2
      exit 1
    fi
  done
}

# A name-based GUID (RFC 4122, version 5) for the text $1: the same input, the same GUID.
guid_of() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.NAMESPACE_URL, sys.argv[1])).upper())' "$1"; }

for arch in i686 x86_64; do
  build="$out/$arch"
  triple="$arch-w64-mingw32"
  tests=OFF
  [ "$arch" = x86_64 ] && tests="${VELKORAN_WINDOWS_TESTS:-ON}"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELKORAN_TESTS="$tests" -DVELKORAN_WERROR="${VELKORAN_WERROR:-OFF}" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$(realpath -m "$build")" >/dev/null
  nice -n 10 cmake --build "$build" -j2

  programs=("$build/velkoran.exe" "$build/velkoran-scan.exe")
  for program in "${programs[@]}"; do check_imports "$triple-objdump" "$program"; done

  bits=64 msi_arch=x64
  [ "$arch" = i686 ] && bits=32 msi_arch=x86
  package="$build/package"
  rm -rf "$package"
  mkdir -p "$package"
  for program in "${programs[@]}"; do "$triple-strip" -o "$package/$(basename "$program")" "$program"; done
  # Windows' own editor wants CR LF.
  sed 's/$/\r/' packaging/windows-readme.txt >"$package/README.txt"
  touch -d "@$SOURCE_DATE_EPOCH" "$package"/*
  rm -f "$out/velkoran-win$bits.zip"
  (cd "$package" && zip -q -X "../../velkoran-win$bits.zip" ./*)
  echo "build-windows: $out/velkoran-win$bits.zip ($(cd "$package" && echo *))"

  # The installer, from the same files. wixl stamps the package with the clock and a
  # random package code: the clock is held at the commit's time, and the package code is
  # set afterwards to one derived from what the package holds.
  installer="$build/installer"
  rm -rf "$installer"
  mkdir -p "$installer"
  cp -p "$package"/* "$installer/"
  cp packaging/windows/velkoran.wxs "$installer/"
  cp "$build/packaging/windows/velkoran.ico" "$installer/"
  touch -d "@$SOURCE_DATE_EPOCH" "$installer"/*
  product_code="$(guid_of "velkoran $version $msi_arch")"
  package_code="$(guid_of "velkoran $version $msi_arch $(cd "$installer" && sha256sum ./* | sha256sum)")"
  msi="velkoran-win$bits.msi"
  rm -f "$out/$msi"
  (cd "$installer" && faketime "@$SOURCE_DATE_EPOCH" wixl -a "$msi_arch" -D Arch="$msi_arch" -D Version="$version" \
    -D ProductCode="$product_code" -D PackageCode="$package_code" -o "../../$msi" velkoran.wxs)
  faketime "@$SOURCE_DATE_EPOCH" msibuild "$out/$msi" -s "VELKORAN firmware version scanner" "the VELKORAN project" \
    "$([ "$msi_arch" = x64 ] && echo x64 || echo Intel);1033" "{$package_code}"
  echo "build-windows: $out/$msi"
done

# The 64-bit scanner starts under Wine. The first start also builds Wine's prefix, alone,
# before the tests start many programs at once.
if [ -x /usr/lib/wine/wine64 ]; then
  said="$(tools/wine-run.sh "$out/x86_64/velkoran-scan.exe" --version | tr -d '\r')"
  [ "$said" = "velkoran-scan $version" ] || {
    echo "build-windows: velkoran-scan.exe --version under Wine gave '$said'" >&2
    exit 1
  }
fi
