#!/usr/bin/env bash
# Installs what is missing, builds, and runs Zelvora with the given arguments.
# Without arguments it converts the bundled sample and prints where the
# results are.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${ZELVORA_BUILD_DIR:-$here/build}"
# A package that cannot be installed (an optional test tool) need not stop
# the program from building and running.
"$here/scripts/setup" || echo "run.sh: scripts/setup failed; building with what is installed" >&2
"$here/scripts/build" >/dev/null
exe="$build/src/app/zelvora"
if [ $# -gt 0 ]; then
  exec "$exe" "$@"
fi

sample="$here/samples/torus.stl"
out="$build/samples"
mkdir -p "$out"
results=("$out/torus.ply" "$out/torus.obj" "$out/torus.glb")
echo "Converting $sample"
"$exe" --batch --in "$sample" --out "${results[@]}" "$out/torus.log"
echo "Results:"
for f in "${results[@]}" "$out/torus.log"; do
  echo "  $f ($(stat -c %s "$f") bytes)"
done
