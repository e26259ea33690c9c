#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Sourced by
# play.sh and test.sh. As root it installs what is missing; otherwise it prints the
# one apt-get line to run and stops, changing nothing.
set -euo pipefail

GT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libglew-dev libglm-dev libimgui-dev libstb-dev
  libbullet-dev librecast-dev libespeak-ng-dev espeak-ng-data
  libfluidsynth-dev timgm6mb-soundfont
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
)

gt_missing_packages() {
  local p
  for p in "${GT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      printf '%s\n' "$p"
    fi
  done
}

gt_install_deps() {
  local missing
  mapfile -t missing < <(gt_missing_packages)
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

gt_jobs() {
  nproc 2>/dev/null || echo 2
}
