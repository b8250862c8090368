#!/usr/bin/env bash
# Converts a generated 2,000,000-triangle binary STL to binary PLY, OBJ and
# GLB with zelvora --batch and with `assimp export`, and prints the wall time
# and peak resident memory of each run and their ratios (assimp / zelvora:
# above 1 means zelvora is faster or smaller).
#
# Usage: bench/convert_vs_assimp.sh [work-folder]
# ZELVORA_EXE overrides the executable (default build/src/app/zelvora).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="${ZELVORA_EXE:-$here/build/src/app/zelvora}"
work="${1:-$(mktemp -d /tmp/zelvora-bench.XXXXXX)}"
mkdir -p "$work"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

for tool in "$exe" /usr/bin/time; do
  [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 1; }
done
command -v assimp >/dev/null || { echo "missing: assimp (Debian package assimp-utils)" >&2; exit 1; }

stl="$work/grid_2m.stl"
if [ ! -s "$stl" ]; then
  # A wavy 1000 x 1000 grid: 2,000,000 triangles sharing their corners, as a
  # scanned or tessellated part would.
  python3 - "$stl" <<'PY'
import math, struct, sys
n = 1000
z = [[0.05 * math.sin(i * 0.05) * math.cos(j * 0.07) for j in range(n + 1)] for i in range(n + 1)]
tri = struct.Struct("<12fH")
with open(sys.argv[1], "wb") as out:
    out.write(b"zelvora bench grid".ljust(80, b" "))
    out.write(struct.pack("<I", 2 * n * n))
    for i in range(n):
        zi, zi1 = z[i], z[i + 1]
        x0, x1 = i * 0.01, (i + 1) * 0.01
        rows = []
        for j in range(n):
            y0, y1 = j * 0.01, (j + 1) * 0.01
            rows.append(tri.pack(0, 0, 1, x0, y0, zi[j], x1, y0, zi1[j], x1, y1, zi1[j + 1], 0))
            rows.append(tri.pack(0, 0, 1, x0, y0, zi[j], x1, y1, zi1[j + 1], x0, y1, zi[j + 1], 0))
        out.write(b"".join(rows))
PY
fi

# Prints "seconds peak-KiB" of the command, or "fail" when it failed.
measure() {
  local report="$work/time.txt"
  if ! /usr/bin/time -v "$@" >"$work/cmd.log" 2>"$report"; then
    echo "fail"
    return
  fi
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; t = s }
    /Maximum resident set size/ { m = $2 }
    END { printf "%.2f %d\n", t, m }' "$report"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

printf "input: %s (%s bytes)\n" "$stl" "$(stat -c %s "$stl")"
printf "%-12s %12s %12s %12s %12s %10s %10s\n" target "zelvora s" "assimp s" "zelvora MiB" "assimp MiB" "time x" "memory x"
for target in ply obj glb; do
  case $target in
    ply) zel_extra=(--param write.ply.mode 0); assimp_fmt=plyb ;;
    obj) zel_extra=(); assimp_fmt=obj ;;
    glb) zel_extra=(); assimp_fmt=glb2 ;;
  esac
  rm -f "$work/zelvora.$target" "$work/assimp.$target"
  read -r zt zm <<<"$(measure "$exe" --batch "${zel_extra[@]}" --in "$stl" --out "$work/zelvora.$target")" || true
  read -r at am <<<"$(measure assimp export "$stl" "$work/assimp.$target" "-f$assimp_fmt")" || true
  # A run that wrote nothing (a writer missing from the build) is no result.
  [ -s "$work/zelvora.$target" ] || zt=fail
  [ -s "$work/assimp.$target" ] || at=fail
  if [ "$zt" = fail ] || [ "$at" = fail ]; then
    printf "%-12s zelvora: %s, assimp: %s (see %s)\n" "$target" "$zt" "$at" "$work/cmd.log"
    continue
  fi
  printf "%-12s %12s %12s %12d %12d %10s %10s\n" "$target" "$zt" "$at" $((zm / 1024)) $((am / 1024)) \
    "$(ratio "$at" "$zt")" "$(ratio "$am" "$zm")"
done
echo "outputs in $work"
