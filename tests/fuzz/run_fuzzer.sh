#!/usr/bin/env bash
# Builds the extractor's fuzz target into build-fuzz/ and runs it for the given number of
# seconds (default 120); a finding ends it with a non-zero status. New inputs go to
# build-fuzz/corpus, the committed seeds are only read. VELKORAN_WERROR=ON makes the
# project's warnings errors, as ./test.sh does.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-120}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELKORAN_SANITIZE=address,undefined -DVELKORAN_FUZZ=ON -DVELKORAN_TESTS=OFF -DVELKORAN_GUI=OFF \
  -DVELKORAN_WERROR="${VELKORAN_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target extractor_fuzzer
mkdir -p build-fuzz/corpus
echo "Fuzzing the extractor for $seconds s (log: build-fuzz/fuzz.log)"
if ! build-fuzz/tests/fuzz/libfuzzer/extractor_fuzzer -dict=tests/fuzz/extractor.dict -max_total_time="$seconds" \
  -print_final_stats=1 -artifact_prefix="$PWD/build-fuzz/" build-fuzz/corpus tests/fuzz/seeds \
  >build-fuzz/fuzz.log 2>&1; then
  tail -n 80 build-fuzz/fuzz.log
  echo "The fuzzer found an input that fails (saved in build-fuzz/ as crash-* or leak-*)" >&2
  exit 1
fi
grep -E '^(Done|stat::)' build-fuzz/fuzz.log
