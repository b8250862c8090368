#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${ZELVORA_BUILD_DIR:-$here/build}"
"$here/scripts/setup"
"$here/scripts/build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
