#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# The C++ sources follow .clang-format.
tools/format.sh --check

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELKORAN_GUI=ON -DVELKORAN_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
# The windows read through AT-SPI, as a screen reader reads them.
tests/accessibility/run.sh build/src/app/velkoran

# The extractor's fuzzer for about two minutes: a finding fails the run.
VELKORAN_WERROR=ON tests/fuzz/run_fuzzer.sh 120

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELKORAN_SANITIZE=address,undefined -DVELKORAN_WERROR=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The engine's and the command-line scanner's tests under ThreadSanitizer: the read-ahead
# source hands what its reader prepared over to the walk.
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DVELKORAN_GUI=OFF -DVELKORAN_SANITIZE=thread -DVELKORAN_WERROR=ON >/dev/null
cmake --build build-tsan -j"$(nproc)" --target engine_tests cli_tests
for suite in engine cli; do
  ctest --test-dir "build-tsan/tests/$suite" --output-on-failure -j"$(nproc)"
done

# The Debian package, built and checked without installing it.
tests/package/check_package.sh

# The Windows programs for both architectures, zipped and checked for their imports, and
# the Windows tests of the x86_64 build under Wine.
VELKORAN_WERROR=ON tools/build-windows.sh
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-windows/x86_64 --output-on-failure -j"$(nproc)"
tests/windows/same_as_linux.sh build/src/cli/velkoran-scan build-windows/x86_64/velkoran-scan.exe
# The i686 scanner, the home platform's own architecture, under i386 Wine in qemu-i386
# emulation (set up by tools/setup-wine32.sh; skipped with a line where the kernel takes no
# binfmt_misc entry): the same blocks as the Linux scanner, and an image past 4 GiB.
tests/windows/i686_same_as_linux.sh build/src/cli/velkoran-scan build-windows/i686/velkoran-scan.exe
# velkoran.exe driven by real keys under Wine on a virtual display: SCAN with the log on.
tests/windows_e2e/run.sh build-windows/x86_64/velkoran.exe
# The installer under Wine in a prefix of its own: installed, run, upgraded and removed.
tests/windows_install/run.sh build-windows
# The windows' layout at 96, 120 and 144 DPI, and the completion message on a narrow screen.
tests/windows_layout/run.sh build-windows/x86_64
