#!/bin/sh
# ACIS to STL by `zelvora --batch` against ezdxf (0.18.1, Debian's
# python3-ezdxf): ezdxf's acis `load`, `mesh_from_body` and meshex's
# `stl_dumpb` of the same bodies. The input is ezdxf's sphere mesh of 5,000
# faces made into one body (tests/tools/acis_judge.py make DIR 100 50, the
# file acis_read_bench writes, six minutes once); ezdxf's mesh-to-body step
# grows faster than the faces, so the files of 10,000 and 100,000 faces
# hold the one-body file 2 and 20 times, which our reader takes in as one
# model. ezdxf's `load` reads one body of such a file, so it converts the
# one-body file 2 and 20 times in one process. Prints wall and user time
# and peak resident memory of each, and the ratio of our times from 10,000
# to 100,000 faces (target at most 12x); target against ezdxf: 10x faster,
# peak memory no higher.
#
#   bench/acis_convert.sh [build-dir]
set -eu

BUILD=${1:-build}
ZELVORA="$BUILD/src/app/zelvora"
PYTHON=/usr/bin/python3
HERE=$(cd "$(dirname "$0")" && pwd)
DIR=${TMPDIR:-/tmp}/zelvora_acis_bench
BLOCK="$DIR/sphere.sat"
if [ ! -x "$ZELVORA" ]; then
  echo "no $ZELVORA: build the target zelvora first" >&2
  exit 1
fi
mkdir -p "$DIR"
if [ ! -s "$BLOCK" ]; then
  if [ -s "$DIR/blocks.sat" ]; then
    # acis_read_bench's file is the one-body file 24 times.
    SIZE=$(stat -c %s "$DIR/blocks.sat")
    head -c $((SIZE / 24)) "$DIR/blocks.sat" >"$BLOCK"
  else
    "$PYTHON" "$HERE/../tests/tools/acis_judge.py" make "$DIR" 100 50
  fi
fi
for N in 2 20; do
  OUT="$DIR/faces_$N.sat"
  [ -s "$OUT" ] || { i=0; : >"$OUT"; while [ $i -lt $N ]; do cat "$BLOCK" >>"$OUT"; i=$((i + 1)); done; }
done
cat >"$DIR/ezdxf_stl.py" <<'EOF'
import sys
from ezdxf.acis import api
from ezdxf.addons import meshex
data = open(sys.argv[1]).read()
for copy in range(int(sys.argv[2])):
    meshes = [api.mesh_from_body(body)[0] for body in api.load(data)]
    with open(sys.argv[3], "wb") as stl:
        for mesh in meshes:
            stl.write(meshex.stl_dumpb(mesh))
EOF

# Prints "wall user maxrss_kib exit_status" of one run of the given
# command. Our run exits 1 when faces could not be meshed (see README).
measure() {
  LOG=$(mktemp)
  /usr/bin/time -v "$@" >/dev/null 2>"$LOG" || true
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, t, ":"); w = 0; for (i = 1; i <= n; ++i) w = w * 60 + t[i] }
    /User time/ { u = $2 }
    /Maximum resident set size/ { m = $2 }
    /Exit status/ { x = $2 }
    END { printf "%.2f %.2f %d %d\n", w, u, m, x }' "$LOG"
  rm -f "$LOG"
}

set -- $(measure "$ZELVORA" --batch -i "$DIR/faces_2.sat" -o "$DIR/faces_2.stl"); W10=$1; U10=$2; M10=$3; X10=$4
set -- $(measure "$ZELVORA" --batch -i "$DIR/faces_20.sat" -o "$DIR/faces_20.stl"); W100=$1; U100=$2; M100=$3; X100=$4
set -- $(measure "$PYTHON" "$DIR/ezdxf_stl.py" "$BLOCK" 20 "$DIR/ezdxf_20.stl"); EW=$1; EU=$2; EM=$3; EX=$4
echo "10,000 faces: wall $W10 s, user $U10 s, peak $M10 KiB, exit $X10"
echo "100,000 faces: wall $W100 s, user $U100 s, peak $M100 KiB, exit $X100 (ratio to 10,000: wall $(echo "$W100 / $W10" | bc -l | cut -c1-5), user $(echo "$U100 / $U10" | bc -l | cut -c1-5))"
echo "ezdxf, 20 x 5,000 faces: wall $EW s, user $EU s, peak $EM KiB, exit $EX"
echo "ezdxf / ours (100,000 faces): wall $(echo "$EW / $W100" | bc -l | cut -c1-5) x, user $(echo "$EU / $U100" | bc -l | cut -c1-5) x; memory ours / ezdxf $(echo "$M100 / $EM" | bc -l | cut -c1-5)"
