#!/usr/bin/env bash
# Builds the Debian package with tools/package-deb.sh and checks it without installing it:
# lintian finds no error, the desktop entry and man pages are clean, the completion offers
# what the scanner takes, and the programs run from the package unpacked into a temporary
# folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() {
  echo "check_package: $*" >&2
  exit 1
}

deb="$(tools/package-deb.sh)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
scan="$root/usr/bin/velkoran-scan"

# Errors fail the check; what lintian has to say beyond them is shown.
if ! lintian --fail-on error --display-info "$deb" >"$work/lintian.txt" 2>&1; then
  cat "$work/lintian.txt" >&2
  fail "lintian reports errors"
fi
grep -v 'running with root privileges' "$work/lintian.txt" >&2 || true

for file in \
  usr/bin/velkoran \
  usr/bin/velkoran-scan \
  usr/share/applications/velkoran.desktop \
  usr/share/icons/hicolor/scalable/apps/velkoran.svg \
  usr/share/icons/hicolor/48x48/apps/velkoran.png \
  usr/share/man/man1/velkoran.1.gz \
  usr/share/man/man1/velkoran-scan.1.gz \
  usr/share/bash-completion/completions/velkoran-scan \
  usr/share/doc/velkoran/README.md.gz \
  usr/share/doc/velkoran/changelog.gz \
  usr/share/doc/velkoran/copyright; do
  [ -f "$root/$file" ] || fail "the package has no /$file"
done

# Every picture the packaged README shows is in the package beside it.
doc="$root/usr/share/doc/velkoran"
for picture in $(zcat "$doc/README.md.gz" | sed -n 's/^!\[[^]]*\](\([^)]*\)).*/\1/p'); do
  [ -f "$doc/$picture" ] || fail "the packaged README shows $picture, which the package lacks"
done

# An empty list would mean dpkg-shlibdeps never looked at the binaries.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends misses the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' || fail "Recommends misses qt6-wayland: the window would need XWayland"
file -b "$root/usr/share/icons/hicolor/48x48/apps/velkoran.png" | grep -q '48 x 48' || fail "the PNG icon is not 48 x 48"

desktop="$root/usr/share/applications/velkoran.desktop"
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -x "$root/usr/bin/$program" ] || fail "the desktop entry starts '$program', which the package lacks"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry names icon '$icon', which the package lacks"

zcat "$doc/changelog.gz" >"$work/changelog"
changelog_date="$(date -u -d "@$(dpkg-parsechangelog -l "$work/changelog" -STimestamp)" +%Y-%m-%d)"
for page in velkoran velkoran-scan; do
  dated="$(zcat "$root/usr/share/man/man1/$page.1.gz" | sed -n '1s/^\.TH [^ ]* 1 "\([^"]*\)".*/\1/p')"
  [ "$dated" = "$changelog_date" ] || fail "$page(1) is dated '$dated', not by the changelog ($changelog_date)"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/$page.1.gz" \
    >/dev/null 2>"$work/man.err"
  [ ! -s "$work/man.err" ] || fail "man warns about $page(1): $(cat "$work/man.err")"
done

# Every option the scanner's help names is in its man page and its completion.
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/velkoran-scan.1.gz" >"$work/manual.txt" 2>/dev/null
completion="$root/usr/share/bash-completion/completions/velkoran-scan"
tests/package/completions.sh "$completion" 'velkoran-scan --' >"$work/offered.txt"
for option in $("$scan" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" "$work/manual.txt" || fail "velkoran-scan(1) does not mention $option"
  grep -qxF -- "$option" "$work/offered.txt" || fail "the completion does not offer $option"
done

# The completion: options only before "--", a file after --log in either form.
mkdir "$work/complete"
touch "$work/complete/fw.bin"
while IFS='|' read -r line expected; do
  offered="$(tests/package/completions.sh "$completion" "$line" | sort | paste -sd' ')"
  [ "$offered" = "$expected" ] || fail "completing '$line' offers '$offered', not '$expected'"
done <<EOF
velkoran-scan --k|--keep-going
velkoran-scan --log $work/complete/f|$work/complete/fw.bin
velkoran-scan --log=$work/complete/f|$work/complete/fw.bin
velkoran-scan -- --k|
velkoran-scan --json $work/complete/|$work/complete/fw.bin
EOF

version="$(dpkg-deb -f "$deb" Version)"
[ "$("$scan" --version)" = "velkoran-scan $version" ] || fail "velkoran-scan --version does not say $version"

# A small tree scanned by the unpacked scanner: images with and without a version, and a
# name it must pass over.
image() { mkdir -p "$(dirname "$1")"; printf "$2"'\x04\x00\x00\x00\x60\x82\x3b%s\x01' "$3" >"$1"; }
tree="$work/firmware"
image "$tree/a.bin" '' "1.0"
image "$tree/sub/b.bin" 'boot' "2.5b"
image "$tree/c.BIN" '' "9.9"
printf 'no version' >"$tree/none.bin"
stars="$(printf '*%.0s' $(seq 62))"
printf '%s\n' "$stars" "1.0" "$tree/a.bin" \
  "$stars" "данных нет . . . . . . . . . . ." "$tree/none.bin" \
  "$stars" "2.5b" "$tree/sub/b.bin" >"$work/expected.txt"
"$scan" --sort "$tree" >"$work/scanned.txt" || fail "velkoran-scan exits with $?"
diff -u "$work/expected.txt" "$work/scanned.txt" >&2 || fail "velkoran-scan reports the tree wrongly"

# The desktop program starts and keeps running until it is stopped.
set +e
(cd "$work" && HOME="$work" QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/velkoran" >/dev/null 2>&1)
status=$?
set -e
[ "$status" -eq 124 ] || fail "velkoran ended by itself with status $status"

# Packed again a day and an hour later, the package has the same bytes: no time, owner or
# order of the machine's reaches it. (Two builds in two folders give the same package
# too; README.md says how to check that.)
build="$(dirname "$deb")"
(cd "$build" && umask 022 && SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l packaging/changelog -STimestamp)" \
  faketime -f '+1d 1h' cpack -G DEB -B "$work/again" >/dev/null)
cmp "$deb" "$work/again/$(basename "$deb")" || fail "the package packed again differs from $deb"

echo "check_package: $deb is fine"
