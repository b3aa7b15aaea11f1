#!/usr/bin/env bash
# Builds the game in a folder of its own (default build-times) without ccache and lists the files
# that cost the most compiler CPU (user + sys seconds), with the total: where to look when builds
# slow down. Usage: tools/compile-times.sh [folder] [how many files, default 10]; PACKLIFE_JOBS=N
# builds N files at a time (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-times}
count=${2:-10}
log="$PWD/$dir/compile-times.log"
mkdir -p "$dir"
rm -f "$log"
launcher="$PWD/$dir/time-compile.sh"
cat >"$launcher" <<'LAUNCH'
#!/usr/bin/env bash
out=?; prev=
for a in "$@"; do [ "$prev" = -o ] && out=$a; prev=$a; done
exec /usr/bin/time -f "%U %S $out" -a -o "$COMPILE_TIMES_LOG" "$@"
LAUNCH
chmod +x "$launcher"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" >/dev/null
cmake --build "$dir" --target clean >/dev/null
CCACHE_DISABLE=1 COMPILE_TIMES_LOG="$log" cmake --build "$dir" -j "${PACKLIFE_JOBS:-$(nproc)}" >/dev/null
awk '$NF ~ /\.(o|gch|pch)$/ {printf "%7.1f  %s\n", $1 + $2, $NF}' "$log" | sort -rn >"$log.sorted"
awk '{n++; t += $1} END {printf "%d files, %.0f s of compiler CPU, %.1f s a file\n", n, t, t / n}' "$log.sorted"
head -n "$count" "$log.sorted" | sed -E 's#(tests/)?CMakeFiles/[a-z_]+\.dir/#\1#; s#\.o$##'
