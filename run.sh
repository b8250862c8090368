#!/usr/bin/env bash
# Installs what is missing, builds, and runs Zelvora with the given arguments.
# Without arguments it opens the bundled sample in the window when there is a
# screen (DISPLAY or WAYLAND_DISPLAY); without one it converts the sample,
# prints where the results are and how to see the window.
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
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$sample"
fi

out="$build/samples"
mkdir -p "$out"
results=("$out/torus.ply" "$out/torus.obj" "$out/torus.glb")
echo "Converting $sample"
"$exe" --batch --in "$sample" --out "${results[@]}" "$out/torus.log"
echo "Results:"
for f in "${results[@]}" "$out/torus.log"; do
  echo "  $f ($(stat -c %s "$f") bytes)"
done
echo "No screen here: to see the model in the window, run ./run.sh from a desktop,"
echo "or on a virtual screen: xvfb-run -a ./run.sh (scripts/gui-shot saves a picture of it)."
