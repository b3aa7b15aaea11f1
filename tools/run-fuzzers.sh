#!/usr/bin/env bash
# Runs every fuzz target in a build directory for a few seconds each, from its seed corpus.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-15}
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
found=0
for target in "$build"/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name%_fuzz}"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  # A target's words (fuzz/dicts/NAME.dict) help it past the parser into what it drives.
  dict=()
  [ -f "$root/fuzz/dicts/${name%_fuzz}.dict" ] && dict=(-dict="$root/fuzz/dicts/${name%_fuzz}.dict")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "${dict[@]}" "$corpus" \
    >"$build/fuzz/$name.log" 2>&1 || { tail -n 40 "$build/fuzz/$name.log"; echo "fuzz target $name failed"; exit 1; }
done
[ $found = 1 ] || echo "no fuzz targets built"
