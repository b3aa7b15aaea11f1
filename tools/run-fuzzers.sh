#!/usr/bin/env bash
# Runs every fuzz target in a build directory for a few seconds each, from its seed corpus. The
# targets run side by side, as many at once as there are cores (PACKLIFE_FUZZ_JOBS to choose), so
# adding a target costs no wall time until there are more targets than cores.
set -euo pipefail
build=${1:-build-asan}
seconds=${2:-15}
jobs=${PACKLIFE_FUZZ_JOBS:-$(nproc)}
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob

run_one() {
  local target=$1 name corpus seeds
  name=$(basename "$target")
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name%_fuzz}"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  # A target's words (fuzz/dicts/NAME.dict) help it past the parser into what it drives.
  local dict=()
  [ -f "$root/fuzz/dicts/${name%_fuzz}.dict" ] && dict=(-dict="$root/fuzz/dicts/${name%_fuzz}.dict")
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "${dict[@]}" "$corpus" \
    >"$build/fuzz/$name.log" 2>&1
}

targets=()
for target in "$build"/fuzz/*_fuzz; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")  # not the corpus folders
done
if [ ${#targets[@]} = 0 ]; then
  echo "no fuzz targets built"
  exit 0
fi

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
declare -A running=()  # pid -> target
failed=()
finish_one() {  # waits for whichever run ends first
  local pid="" status=0
  wait -n -p pid || status=$?
  [ -n "$pid" ] || return 0
  [ "$status" = 0 ] || failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for target in "${targets[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do finish_one; done
  run_one "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done

for target in "${failed[@]}"; do
  name=$(basename "$target")
  tail -n 40 "$build/fuzz/$name.log"
  echo "fuzz target $name failed (log: $build/fuzz/$name.log)"
done
[ ${#failed[@]} = 0 ] || exit 1
for target in "${targets[@]}"; do
  name=$(basename "$target")
  echo "fuzzed $name: clean, $(grep -o 'Done [0-9]* runs' "$build/fuzz/$name.log" | tail -n 1 | cut -d' ' -f2) runs"
done
