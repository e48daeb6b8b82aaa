#!/usr/bin/env bash
# Formats every C++ source and header under src/, tests/ and bench/ with clang-format
# (Debian 12's, version 14) and the project's .clang-format.
#
#   tools/format.sh           rewrite the files in place
#   tools/format.sh --check   change nothing; list the files that are not formatted and
#                             exit 1 when there is any
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format-14}"

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

# Generated sources live in the build folders, never under these three.
mapfile -d '' files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | LC_ALL=C sort -z)

if ! $check; then
  "$clang_format" -i --style=file "${files[@]}"
  exit 0
fi
# One run for all files: clang-format names each file that differs in its diagnostics.
unformatted="$("$clang_format" --style=file --dry-run -Werror "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | uniq)" || true
[ -z "$unformatted" ] && exit 0
echo "$unformatted"
echo "format: the files above are not formatted; run tools/format.sh" >&2
exit 1
