#!/usr/bin/env bash
# Installs what is missing, builds, and runs Zelvora with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup"
"$here/scripts/build" >/dev/null
exec "${ZELVORA_BUILD_DIR:-$here/build}/src/app/zelvora" "$@"
