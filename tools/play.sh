#!/usr/bin/env bash
# Builds the game and plays the default world headless. Extra arguments go to `packlife run`
# (default: 60 game seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target packlife -j "$(nproc)" >/dev/null
if [ $# -eq 0 ]; then set -- --seconds 60; fi
exec build/packlife run "$@"
