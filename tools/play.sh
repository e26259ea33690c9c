#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Extra arguments go
# to the game (see `--help`).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/deps.sh"
gt_install_deps
cd "$here"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(gt_jobs)" --target gaveltown
exec "$here/build/release/app/gaveltown" "$@"
