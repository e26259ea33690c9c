#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the release build
# and in the address/undefined-behaviour sanitizer build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/deps.sh"
gt_install_deps
cd "$here"
export SDL_AUDIODRIVER=dummy
# Each heading says how long the run has taken so far.
phase() {
  echo "== $1 (at ${SECONDS} s)"
}
for preset in release sanitize; do
  phase "$preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(gt_jobs)"
  phase "$preset tests"
  ctest --preset "$preset" -j "$(gt_jobs)"
done
phase "done"
