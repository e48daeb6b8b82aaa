#!/usr/bin/env bash
# Peak memory of velkoran-scan over a folder, against what one buffer can need: the
# largest ".bin" image in it plus 16 MiB for the program itself.
# Usage: bench/peak_memory.sh SCANNER FOLDER...
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: $0 SCANNER FOLDER..." >&2; exit 2; }
scanner=$1
shift

missed=0
for folder in "$@"; do
  report=$(/usr/bin/time -v "$scanner" "$folder" 2>&1 >/dev/null | grep 'Maximum resident set size')
  peak_kib=${report##*: }
  largest_bytes=$(find "$folder" -type f -name '*.bin' -printf '%s\n' | sort -n | tail -n 1)
  limit_kib=$(( (largest_bytes + 16 * 1024 * 1024) / 1024 ))
  verdict="within target"
  if [ "$peak_kib" -gt "$limit_kib" ]; then
    verdict="OVER target"
    missed=1
  fi
  printf '%s: peak RSS %d KiB, largest image %d KiB, limit %d KiB: %s\n' \
    "$folder" "$peak_kib" $(( largest_bytes / 1024 )) "$limit_kib" "$verdict"
done
exit "$missed"
