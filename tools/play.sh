#!/usr/bin/env bash
# Builds the game and plays the default world headless. Extra arguments go to `packlife run`
# (default: 60 game seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "checking the packages the build needs" >&2
tools/deps.sh
echo "building packlife in build/ (the first build takes a few minutes)" >&2
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The build's own progress goes to stderr, so what the game prints stays on stdout.
cmake --build build --target packlife -j "$(nproc)" >&2
if [ $# -eq 0 ]; then set -- --seconds 60; fi
echo "playing: build/packlife run $*" >&2
exec build/packlife run "$@"
