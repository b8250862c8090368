#!/bin/sh
# Reading time and peak memory of our OBJ import (the program's reader into
# a document, run by the obj_read benchmark) against Assimp's command-
# line tool on the same generated 2,000,000-triangle file. Both runs read
# the file once from a warm page cache; user time is printed beside the
# wall-clock time because the wall clock also counts waiting for a busy
# machine.
#
#   bench/compare_read.sh [build-dir] [obj-file]
set -eu

BUILD=${1:-build}
READER="$BUILD/bench/obj_read"
if [ ! -x "$READER" ]; then
  echo "no $READER: build the benchmarks first" >&2
  exit 1
fi
if ! command -v assimp >/dev/null 2>&1; then
  echo "assimp (package assimp-utils) is not installed" >&2
  exit 1
fi
FILE=${2:-$("$READER" --make-file)}

# Prints "wall user maxrss_kib" of one run of the given command.
measure() {
  LOG=$(mktemp)
  /usr/bin/time -v "$@" >/dev/null 2>"$LOG" || { cat "$LOG" >&2; rm -f "$LOG"; exit 1; }
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, t, ":"); w = 0; for (i = 1; i <= n; ++i) w = w * 60 + t[i] }
    /User time/ { u = $2 }
    /Maximum resident set size/ { m = $2 }
    END { printf "%.2f %.2f %d\n", w, u, m }' "$LOG"
  rm -f "$LOG"
}

cat "$FILE" >/dev/null # warm the page cache for both
set -- $(measure "$READER" --read-once "$FILE"); OWN_WALL=$1; OWN_USER=$2; OWN_MEM=$3
set -- $(measure assimp info "$FILE"); AI_WALL=$1; AI_USER=$2; AI_MEM=$3

echo "file: $FILE"
printf "%-8s %10s %10s %14s\n" "reader" "wall s" "user s" "peak MiB"
printf "%-8s %10s %10s %14d\n" "zelvora" "$OWN_WALL" "$OWN_USER" $((OWN_MEM / 1024))
printf "%-8s %10s %10s %14d\n" "assimp" "$AI_WALL" "$AI_USER" $((AI_MEM / 1024))
awk -v ow="$OWN_WALL" -v ou="$OWN_USER" -v om="$OWN_MEM" -v aw="$AI_WALL" -v au="$AI_USER" -v am="$AI_MEM" 'BEGIN {
  printf "assimp / zelvora: wall time %.1fx, user time %.1fx, peak memory %.1fx\n",
         aw / (ow > 0 ? ow : 0.01), au / (ou > 0 ? ou : 0.01), am / (om > 0 ? om : 1) }'
