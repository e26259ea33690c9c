#!/usr/bin/env bash
# Builds the Debian package of the game: the release build, checked against the runtime
# packages of tools/deps.sh, installed into a staging tree and packed by CPack. The
# package, gaveltown_<version>_<arch>.deb, lands in the folder this is run from:
#   bash tools/package.sh && sudo apt-get install ./gaveltown_*.deb
set -euo pipefail
out="$(pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/deps.sh"
gt_install_deps
cd "$here"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(gt_jobs)" --target gaveltown icons
bash tools/deps.sh check build/release/app/gaveltown
(cd build/release && cpack -G DEB >/dev/null)
deb="$(ls -t build/release/packages/gaveltown_*.deb | head -1)"
cp "$deb" "$out/"
echo "$out/$(basename "$deb")"
