#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the release build
# and in the address/undefined-behaviour sanitizer build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/deps.sh"
gt_install_deps
cd "$here"
export SDL_AUDIODRIVER=dummy
for preset in release sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(gt_jobs)"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$(gt_jobs)"
done
