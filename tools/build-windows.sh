#!/usr/bin/env bash
# Builds the Windows programs for 32-bit (i686, the home platform) and 64-bit (x86_64)
# Windows into build-windows/<arch>/, packs each into a zip with a short README, and checks
# that every program imports only DLLs that every Windows has. The x86_64 build carries
# the tests, which ctest runs under Wine; the i686 one is only built and checked, since
# this machine runs no 32-bit code.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-windows

# Every Windows has these; anything else would have to be shipped beside the programs.
allowed_dlls=" KERNEL32.DLL USER32.DLL GDI32.DLL COMCTL32.DLL COMDLG32.DLL ADVAPI32.DLL SHELL32.DLL SHLWAPI.DLL
  OLE32.DLL OLEAUT32.DLL MPR.DLL VERSION.DLL UXTHEME.DLL IMM32.DLL WINMM.DLL MSVCRT.DLL USP10.DLL "

check_imports() {
  local objdump="$1" program="$2" dll
  for dll in $("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]'); do
    if [[ "$allowed_dlls" != *" $dll "* ]]; then
      echo "build-windows: $program imports $dll, which not every Windows has" >&2
      exit 1
    fi
  done
}

for arch in i686 x86_64; do
  build="$out/$arch"
  triple="$arch-w64-mingw32"
  tests=OFF
  [ "$arch" = x86_64 ] && tests=ON
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELKORAN_TESTS="$tests" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$build" >/dev/null
  nice -n 10 cmake --build "$build" -j2

  programs=("$build/velkoran.exe" "$build/velkoran-scan.exe")
  for program in "${programs[@]}"; do check_imports "$triple-objdump" "$program"; done

  bits=64
  [ "$arch" = i686 ] && bits=32
  package="$build/package"
  rm -rf "$package"
  mkdir -p "$package"
  for program in "${programs[@]}"; do "$triple-strip" -o "$package/$(basename "$program")" "$program"; done
  # Windows' own editor wants CR LF.
  sed 's/$/\r/' packaging/windows-readme.txt >"$package/README.txt"
  rm -f "$out/velkoran-win$bits.zip"
  (cd "$package" && zip -q -X "../../velkoran-win$bits.zip" ./*)
  echo "build-windows: $out/velkoran-win$bits.zip ($(cd "$package" && echo *))"
done

# The 64-bit scanner starts under Wine. The first start also builds Wine's prefix, alone,
# before the tests start many programs at once.
if [ -x /usr/lib/wine/wine64 ]; then
  version="$(tools/wine-run.sh "$out/x86_64/velkoran-scan.exe" --version | tr -d '\r')"
  [ "$version" = "velkoran-scan $(sed -n 's/^project(velkoran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] || {
    echo "build-windows: velkoran-scan.exe --version under Wine gave '$version'" >&2
    exit 1
  }
fi
