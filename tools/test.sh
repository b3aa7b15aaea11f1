#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build (address + undefined), and a
# short run of every fuzz target (clang, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)

echo "== format check"
tools/check-format.sh

echo "== build and test (the first build takes a few minutes)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACKLIFE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
# The window test is there only where the window packages are (PACKLIFE_WITH_WINDOW=1 installs them).
if grep -q window_play build/CTestTestfile.cmake; then
  echo "(with the window test, under Xvfb)"
else
  echo "(no window packages: the window test is left out)"
fi
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build and test (a second build, a few minutes the first time)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPACKLIFE_SANITIZE=ON -DPACKLIFE_BENCH=OFF -DPACKLIFE_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz targets (a clang build, then short runs)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACKLIFE_FUZZ=ON -DPACKLIFE_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target packlife_fuzzers
tools/run-fuzzers.sh build-fuzz "${PACKLIFE_FUZZ_SECONDS:-15}"
echo "== all tests passed"
