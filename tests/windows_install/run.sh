#!/usr/bin/env bash
# The installer as a Windows user runs it, under Wine in a prefix of its own: a quiet
# install puts both programs under Program Files with a Start-menu shortcut and an
# uninstall entry, and the installed scanner runs; a newer version installed over it
# replaces it; a quiet uninstall takes away every file the installs put there.
#
#   tests/windows_install/run.sh [build-windows]
#
# Needs the folder tools/build-windows.sh filled (its velkoran-win64.msi and the files it
# was packed from, x86_64/installer/), wine64, wixl and faketime.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$(realpath "${1:-build-windows}")"
msi="$out/velkoran-win64.msi"
[ -f "$msi" ] || { echo "no $msi: run tools/build-windows.sh first" >&2; exit 2; }
version="$(sed -n 's/^project(velkoran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

work=$(mktemp -d "${TMPDIR:-/tmp}/velkoran-install.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
unset DISPLAY
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "windows install: $*" >&2; exit 1; }
wine() { tools/wine-run.sh "$@" </dev/null; }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Every file of the prefix's drive C:, but Wine's own (its folders, registry and caches).
files() { (cd "$WINEPREFIX/drive_c" && find . -type f ! -path './windows/*' | sort); }
# The products the uninstall list names VELKORAN.
products() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' |
  sed -n 's/^ *DisplayVersion *REG_SZ *//p; s/^ *DisplayName *REG_SZ *\(VELKORAN.*\)/\1/p' | paste -sd' '; }

wine cmd /c exit
before="$(files)"

wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i failed"
folder="$WINEPREFIX/drive_c/Program Files/VELKORAN"
for name in velkoran.exe velkoran-scan.exe README.txt; do
  [ -f "$folder/$name" ] || fail "$name is not in Program Files\\VELKORAN"
done
cmp -s "$folder/velkoran-scan.exe" "$out/x86_64/installer/velkoran-scan.exe" || fail "the installed scanner differs from the packed one"
said="$(wine 'C:\Program Files\VELKORAN\velkoran-scan.exe' --version | tr -d '\r')"
[ "$said" = "velkoran-scan $version" ] || fail "the installed velkoran-scan.exe --version gave '$said'"
# A per-machine package; Wine's installer puts the Start menu's shortcut in the user's
# menu whatever the package asks, Windows in the one of all users.
# Read whole before grep: msiinfo writes a field at a time, and a grep -q that stops at the
# first match would leave it to die of SIGPIPE, which pipefail counts as a failure.
grep -q '^ALLUSERS'$'\t''1' <<<"$(msiinfo export "$msi" Property)" || fail "the package does not install per machine"
grep -q '/Start Menu/Programs/VELKORAN\.lnk$' <<<"$(files)" || fail "no Start-menu shortcut: $(files | grep -i '\.lnk' || echo none)"
[ "$(products)" = "VELKORAN $version" ] || fail "the uninstall list holds '$(products)'"
installed="$(comm -13 <(echo "$before") <(files))"

# A newer version: the same files packed as the next version, as build-windows.sh packs
# them, then installed over the first.
newer="$work/newer"
cp -r "$out/x86_64/installer" "$newer"
(cd "$newer" && faketime "@$(stat -c %Y velkoran.exe)" wixl -a x64 -D Arch=x64 -D Version=9.9 \
  -D ProductCode=9D7F1E0C-5B38-4C3A-9E55-0D1B6E7A4F21 -D PackageCode=9D7F1E0C-5B38-4C3A-9E55-0D1B6E7A4F22 \
  -o newer.msi velkoran.wxs)
wine msiexec /i "$(windows_path "$newer/newer.msi")" /qn || fail "msiexec /i of a newer version failed"
[ "$(products)" = "VELKORAN 9.9" ] || fail "after the newer version the uninstall list holds '$(products)'"
[ -f "$folder/velkoran-scan.exe" ] || fail "the newer version left no velkoran-scan.exe"

wine msiexec /x "$(windows_path "$newer/newer.msi")" /qn || fail "msiexec /x failed"
left="$(comm -12 <(echo "$installed") <(files))"
[ -z "$left" ] || fail "the uninstall left: $left"
[ ! -d "$folder" ] || fail "the uninstall left Program Files\\VELKORAN"
[ -z "$(products)" ] || fail "the uninstall list still holds '$(products)'"
echo "windows install: installed, ran velkoran-scan $version, upgraded and uninstalled ($(echo "$installed" | wc -l) files)"
