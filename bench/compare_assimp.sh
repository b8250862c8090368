#!/bin/bash
# Converts one generated 2,000,000-triangle binary STL to PLY and to OBJ with
# this program's readers and writers (bench/mesh_convert) and with
# `assimp export`, and prints the wall time and peak memory of both.
#   bench/compare_assimp.sh [BUILD_DIR]
set -u
BUILD=${1:-build}
CONVERT="$BUILD/bench/mesh_convert"
WORK=$(mktemp -d /tmp/zel_compare.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

command -v assimp > /dev/null || { echo "assimp is not installed (Debian assimp-utils)"; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (Debian time)"; exit 1; }
[ -x "$CONVERT" ] || { echo "$CONVERT is missing: build the target mesh_convert"; exit 1; }

"$CONVERT" --torus "$WORK/torus.stl" > /dev/null || { echo "cannot generate the STL"; exit 1; }
echo "input: $(( $(stat -c %s "$WORK/torus.stl") / 1048576 )) MiB binary STL, 2,000,000 triangles"

# Prints "seconds peak_KiB" of a command.
measure() {
  /usr/bin/time -v "$@" > /dev/null 2> "$WORK/time.txt" || { echo "failed: $*" >&2; cat "$WORK/time.txt" >&2; return 1; }
  local wall peak
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time.txt" \
         | awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }')
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$WORK/time.txt")
  echo "$wall $peak"
}

printf "%-8s %10s %10s %10s %12s %12s %8s\n" format ours_s assimp_s speedup ours_MiB assimp_MiB mem
for FORMAT in ply obj; do
  read -r OUR_T OUR_M < <(measure "$CONVERT" "$WORK/torus.stl" "$WORK/ours.$FORMAT") || continue
  read -r AS_T AS_M < <(measure assimp export "$WORK/torus.stl" "$WORK/assimp.$FORMAT") || continue
  awk -v f="$FORMAT" -v ot="$OUR_T" -v at="$AS_T" -v om="$OUR_M" -v am="$AS_M" 'BEGIN {
    printf "%-8s %10.2f %10.2f %9.1fx %12.0f %12.0f %7.2fx\n", f, ot, at, at / ot, om / 1024, am / 1024, om / am }'
  rm -f "$WORK/ours.$FORMAT" "$WORK/assimp.$FORMAT" "$WORK"/*.mtl
done
