#!/usr/bin/env bash
# End-to-end conversions with `zelvora --batch` against `assimp export`
# (Debian assimp-utils), on a generated torus given as a binary STL (two
# triangles per grid cell, corners shared as a tessellated part shares them)
# and on the PLY, OBJ and GLB files that zelvora makes of it.
#
# Each row is measured in paired alternating runs (zelvora, assimp, zelvora,
# ...; five of each) and shows the medians of wall time and peak resident
# memory (/usr/bin/time -v) and the ratios assimp / zelvora: above 1 means
# zelvora is faster or smaller. The load average is printed with each table,
# as the machine may be shared.
#
# Usage: bench/convert_vs_assimp.sh [pairs] [growth] [threads] [dxf] [-- work-folder]
#   pairs    the seven conversions at 2,000,000 triangles
#   growth   STL to binary PLY at 200,000, 2,000,000 and 8,000,000 triangles
#   threads  STL to binary PLY and OBJ to GLB with ZELVORA_THREADS=1, 2, 4, 8
#   dxf      a drawing of 200,000 3DFACEs (one B-Rep face each) to binary STL
# Without a table name, all four. ZELVORA_EXE overrides the executable
# (default build/src/app/zelvora); RUNS the runs per side (default 5).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="${ZELVORA_EXE:-$here/build/src/app/zelvora}"
runs="${RUNS:-5}"
tables=()
work=""
while [ $# -gt 0 ]; do
  case "$1" in
    pairs|growth|threads|dxf) tables+=("$1") ;;
    --) shift; work="${1:-}"; break ;;
    *) work="$1" ;;
  esac
  shift
done
[ ${#tables[@]} -gt 0 ] || tables=(pairs growth threads dxf)
work="${work:-$(mktemp -d /tmp/zelvora-bench.XXXXXX)}"
mkdir -p "$work"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

for tool in "$exe" /usr/bin/time; do
  [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 1; }
done
command -v assimp >/dev/null || { echo "missing: assimp (Debian package assimp-utils)" >&2; exit 1; }

# torus NU NV PATH: a binary STL of 2 * NU * NV triangles.
torus() {
  [ -s "$3" ] && return 0
  python3 - "$1" "$2" "$3" <<'PY'
import math, struct, sys
nu, nv, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
pack = struct.Struct("<3f").pack
nodes = []
for u in range(nu):
    a = 2.0 * math.pi * u / nu
    ca, sa = math.cos(a), math.sin(a)
    for v in range(nv):
        b = 2.0 * math.pi * v / nv
        r = 100.0 + 30.0 * math.cos(b)
        nodes.append(pack(r * ca, r * sa, 30.0 * math.sin(b)))
normal, attr = bytes(12), bytes(2)
with open(path + ".part", "wb") as out:
    out.write(b"zelvora bench torus".ljust(80, b" "))
    out.write(struct.pack("<I", 2 * nu * nv))
    for u in range(nu):
        row, row1 = u * nv, ((u + 1) % nu) * nv
        recs = []
        for v in range(nv):
            v1 = (v + 1) % nv
            p00, p10, p11, p01 = nodes[row + v], nodes[row1 + v], nodes[row1 + v1], nodes[row + v1]
            recs.append(normal + p00 + p10 + p11 + attr)
            recs.append(normal + p00 + p11 + p01 + attr)
        out.write(b"".join(recs))
import os
os.replace(path + ".part", path)
PY
}

# Prints "seconds peak-KiB" of the command, or "fail fail" when it failed.
measure() {
  local report="$work/time.txt"
  if ! /usr/bin/time -v "$@" >"$work/cmd.log" 2>"$report"; then
    echo "fail fail"
    return
  fi
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; t = s }
    /Maximum resident set size/ { m = $2 }
    END { printf "%.3f %d\n", t, m }' "$report"
}

median() { printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "fail"; else print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a > 0) printf "%.2f", a / b; else print "-" }'; }
mib() { awk -v k="$1" 'BEGIN { if (k > 0) printf "%.0f", k / 1024; else print "-" }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# zelvora_args SOURCE TARGET-EXT: the arguments of our conversion.
zelvora_args() {
  local extra=()
  case "$2" in
    ply) extra=(--param write.ply.mode 0) ;;
    ascii.ply) extra=(--param write.ply.mode 1) ;;
  esac
  echo "--batch ${extra[*]:-} --in $1 --out $work/zelvora.$2"
}

# assimp_format TARGET-EXT: assimp's exporter of the same kind (binary STL and PLY as ours).
assimp_format() {
  case "$1" in
    ply) echo plyb ;;
    ascii.ply) echo ply ;;
    stl) echo stlb ;;
    glb) echo glb2 ;;
    *) echo "$1" ;;
  esac
}

# row LABEL SOURCE TARGET-EXT: alternating runs, one table row.
row() {
  local label="$1" src="$2" ext="$3" zt=() zm=() at=() am=() t m i
  for ((i = 0; i < runs; i++)); do
    rm -f "$work"/zelvora.* "$work"/assimp.*
    # shellcheck disable=SC2046
    read -r t m <<<"$(measure "$exe" $(zelvora_args "$src" "$ext"))"
    [ -s "$work/zelvora.$ext" ] || t=fail
    zt+=("$t"); zm+=("$m")
    read -r t m <<<"$(measure assimp export "$src" "$work/assimp.$ext" "-f$(assimp_format "$ext")")"
    [ -s "$work/assimp.$ext" ] || t=fail
    at+=("$t"); am+=("$m")
  done
  rm -f "$work"/zelvora.* "$work"/assimp.*
  if [[ " ${zt[*]} ${at[*]} " == *" fail "* ]]; then
    printf "| %s | failed: zelvora %s, assimp %s (see %s) |\n" "$label" "${zt[*]}" "${at[*]}" "$work/cmd.log"
    return
  fi
  local mzt mat mzm mam
  mzt=$(median "${zt[@]}"); mat=$(median "${at[@]}"); mzm=$(median "${zm[@]}"); mam=$(median "${am[@]}")
  printf "| %s | %.2f s | %.2f s | %sx | %s MiB | %s MiB | %sx |\n" "$label" "$mzt" "$mat" "$(ratio "$mat" "$mzt")" \
    "$(mib "$mzm")" "$(mib "$mam")" "$(ratio "$mam" "$mzm")"
  LAST_TIME="$mzt"
  LAST_MEM="$mzm"
}

header() {
  echo
  echo "$1 (load average before: $(load))"
  echo
  echo "| conversion | zelvora | assimp | speed-up | zelvora peak | assimp peak | memory ratio |"
  echo "|---|---|---|---|---|---|---|"
}

# faces N PATH: an R2000 drawing (millimetres) of N 3DFACEs, quadrilaterals
# and triangles on a wavy grid.
faces() {
  [ -s "$2" ] && return 0
  python3 - "$1" "$2" <<'PY'
import math, os, sys
n, path = int(sys.argv[1]), sys.argv[2]
side = int(math.ceil(math.sqrt(n)))
out = ["0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"]
z = lambda i, j: 0.25 * math.sin(0.3 * i) * math.cos(0.2 * j)
for k in range(n):
    i, j = k % side, k // side
    c = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) if k % 2 else (i + 1, j + 1)]
    out.append("0\n3DFACE\n8\n0\n" + "".join(
        "%d\n%g\n%d\n%g\n%d\n%g\n" % (10 + m, x, 20 + m, y, 30 + m, z(x, y)) for m, (x, y) in enumerate(c)))
out.append("0\nENDSEC\n0\nEOF\n")
with open(path + ".part", "w") as f:
    f.write("".join(out))
os.replace(path + ".part", path)
PY
}

stl2m="$work/torus_2m.stl"
if [[ " ${tables[*]} " != " dxf " ]]; then
  torus 1000 1000 "$stl2m"
  echo "input: $stl2m ($(stat -c %s "$stl2m") bytes); $runs runs per side; $(nproc) processors"
fi

# The other sources of the pairs, made by zelvora from the same torus.
derived() {
  local path="$work/torus_2m.$1"
  if [ ! -s "$path" ]; then
    "$exe" --batch --param write.ply.mode 0 --in "$stl2m" --out "$path" >/dev/null 2>&1
  fi
  echo "$path"
}

for table in "${tables[@]}"; do
  case $table in
    pairs)
      header "Seven conversions, 2,000,000 triangles"
      row "STL to binary PLY" "$stl2m" ply
      row "STL to OBJ" "$stl2m" obj
      row "STL to GLB" "$stl2m" glb
      row "STL to ascii PLY" "$stl2m" ascii.ply
      row "PLY to STL" "$(derived ply)" stl
      row "OBJ to GLB" "$(derived obj)" glb
      row "GLB to OBJ" "$(derived glb)" obj
      echo; echo "load average after: $(load)"
      # The floor under every peak: the process converting next to nothing.
      torus 3 3 "$work/torus_18.stl"
      floor=()
      for ((i = 0; i < runs; i++)); do
        rm -f "$work"/zelvora.*
        # shellcheck disable=SC2046
        read -r t m <<<"$(measure "$exe" $(zelvora_args "$work/torus_18.stl" ply))"
        floor+=("$m")
      done
      rm -f "$work"/zelvora.*
      echo "start-up: an 18-triangle STL to binary PLY peaks at $(awk -v k="$(median "${floor[@]}")" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
      ;;
    dxf)
      faces 200000 "$work/faces_200k.dxf"
      header "DXF of 200,000 3DFACEs to binary STL"
      row "DXF to STL" "$work/faces_200k.dxf" stl
      echo; echo "load average after: $(load)"
      ;;
    growth)
      torus 500 200 "$work/torus_200k.stl"
      torus 2000 2000 "$work/torus_8m.stl"
      header "Growth, STL to binary PLY"
      declare -A growth_time growth_mem
      for size in 200k 2m 8m; do
        row "$size triangles" "$work/torus_$size.stl" ply
        growth_time[$size]="${LAST_TIME:-0}"; growth_mem[$size]="${LAST_MEM:-0}"
      done
      echo
      echo "8M / 2M (4x the triangles): time $(ratio "${growth_time[8m]}" "${growth_time[2m]}")x," \
           "peak memory $(ratio "${growth_mem[8m]}" "${growth_mem[2m]}")x"
      echo "load average after: $(load)"
      ;;
    threads)
      echo
      echo "Thread scaling, 2,000,000 triangles, ZELVORA_THREADS (load average before: $(load))"
      echo
      echo "| conversion | 1 thread | 2 threads | 4 threads | 8 threads | 4 threads against 1 |"
      echo "|---|---|---|---|---|---|"
      for pair in "STL to binary PLY|$stl2m|ply" "OBJ to GLB|$(derived obj)|glb"; do
        IFS='|' read -r label src ext <<<"$pair"
        declare -A times=()
        for ((i = 0; i < runs; i++)); do
          for threads in 1 2 4 8; do
            rm -f "$work"/zelvora.*
            # shellcheck disable=SC2046
            read -r t m <<<"$(ZELVORA_THREADS=$threads measure "$exe" $(zelvora_args "$src" "$ext"))"
            times[$threads]="${times[$threads]:-} $t"
          done
        done
        rm -f "$work"/zelvora.*
        # shellcheck disable=SC2086
        m1=$(median ${times[1]}); m2=$(median ${times[2]}); m4=$(median ${times[4]}); m8=$(median ${times[8]})
        printf "| %s | %.2f s | %.2f s | %.2f s | %.2f s | %sx |\n" "$label" "$m1" "$m2" "$m4" "$m8" "$(ratio "$m1" "$m4")"
      done
      echo; echo "load average after: $(load)"
      ;;
  esac
done
echo
echo "inputs in $work"
