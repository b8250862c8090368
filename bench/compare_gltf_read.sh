#!/usr/bin/env bash
# Reading the generated 2,000,000-triangle GLB of gltf_io: wall time and
# peak memory of this program's reader (mesh containers, parallel loading)
# against `assimp info` on the same file, and their ratios.
# Usage: bench/compare_gltf_read.sh [build folder]
set -euo pipefail
BUILD="${1:-build}"
BENCH="$BUILD/bench/gltf_io"
FILE="${TMPDIR:-/tmp}/zelvora_bench_2m.glb"
command -v assimp > /dev/null || { echo "assimp (assimp-utils) is not installed"; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed"; exit 1; }

# makes the file once, outside the measured runs
"$BENCH" --benchmark_filter='BM_GltfReadMeshData/parallel:1' --benchmark_min_time=0.01 > /dev/null

measure() { # prints "seconds kilobytes" of the command
  local log
  log=$(mktemp)
  /usr/bin/time -v "$@" > /dev/null 2> "$log" || true
  local wall mem
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,a,":"); s=0; for(i=1;i<=n;i++) s=s*60+a[i]; print s}' "$log")
  mem=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
  rm -f "$log"
  echo "$wall $mem"
}

read -r ours_s ours_kb < <(measure "$BENCH" --benchmark_filter='BM_GltfReadMeshData/parallel:1' --benchmark_min_time=0.01)
read -r assimp_s assimp_kb < <(measure assimp info "$FILE")
echo "zelvora: ${ours_s} s, ${ours_kb} KiB peak (one benchmark run of at least one read)"
echo "assimp:  ${assimp_s} s, ${assimp_kb} KiB peak"
awk -v a="$assimp_s" -v o="$ours_s" -v am="$assimp_kb" -v om="$ours_kb" \
  'BEGIN { printf "time ratio assimp/zelvora: %.2f, memory ratio zelvora/assimp: %.2f\n", a/o, om/am }'
