#!/usr/bin/env bash
# Builds and runs every test: the normal build, then one clang build with the address and
# undefined-behaviour sanitizers and the fuzzer's coverage, which serves both the sanitizer run of
# the tests and a short run of every fuzz target (libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)

echo "== format check"
tools/check-format.sh

echo "== build and test (the first build takes a few minutes)"
# Line tables only (-g1): a failing test still shows file and line, and the two builds stay near
# a gigabyte on disk together instead of several.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DPACKLIFE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
# The window test is there only where the window packages are (PACKLIFE_WITH_WINDOW=1 installs them).
if grep -q window_play build/CTestTestfile.cmake; then
  echo "(with the window test, under Xvfb)"
else
  echo "(no window packages: the window test is left out)"
fi
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer and fuzz build (clang; a second build, a few minutes the first time), sanitizer test"
# A build folder left from an older gcc sanitizer build is made anew for clang.
grep -qs 'CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build-asan/CMakeCache.txt || rm -rf build-asan
# -O1 as the sanitizers advise: quick to build, and the tests and fuzzers still run at a fair pace.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DPACKLIFE_SANITIZE=ON -DPACKLIFE_FUZZ=ON -DPACKLIFE_BENCH=OFF -DPACKLIFE_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz targets (short runs, side by side)"
tools/run-fuzzers.sh build-asan "${PACKLIFE_FUZZ_SECONDS:-15}"
echo "== all tests passed"
