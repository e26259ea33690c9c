#!/usr/bin/env bash
# The Debian packages the game needs, in one place.
#
# Sourced (play.sh, test.sh, package.sh): gt_install_deps installs what is missing to
# build, run and test; as root it installs, otherwise it prints the one apt-get line to
# run and stops, changing nothing.
# Run:
#   bash tools/deps.sh runtime        the installed game's package dependencies, one
#                                     comma-separated line (the Debian package's Depends)
#   bash tools/deps.sh check BINARY   fails naming each shared library BINARY links that
#                                     no runtime package below provides
set -euo pipefail

# What the installed game needs to run: the packages of the shared libraries it links
# (tools/deps.sh check keeps this list and the link line together) and the data it reads
# at run time. A new library or data package the game uses goes here.
GT_RUNTIME_PACKAGES=(
  libc6 libstdc++6 libgcc-s1
  libsdl2-2.0-0 libglew2.2 libopengl0 libgl1 libgl1-mesa-dri
  libbullet3.24 librecast1
  libespeak-ng1 espeak-ng-data
  libsqlite3-0 libspdlog1.10 libfmt9 libstb0
  fonts-dejavu-core
)

GT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libglew-dev libglm-dev libimgui-dev libstb-dev
  libbullet-dev librecast-dev libespeak-ng-dev espeak-ng-data
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
)

# Only tools/fuzz.sh needs these: clang and its libFuzzer runtime.
GT_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

gt_missing_packages() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      printf '%s\n' "$p"
    fi
  done
}

gt_install_deps() {
  gt_install_packages "${GT_PACKAGES[@]}"
}

gt_install_fuzz_deps() {
  gt_install_packages "${GT_FUZZ_PACKAGES[@]}"
}

gt_install_packages() {
  local missing
  mapfile -t missing < <(gt_missing_packages "$@")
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

# Build jobs: GT_JOBS, or every core.
gt_jobs() {
  if [ -n "${GT_JOBS:-}" ]; then
    echo "$GT_JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}

# The runtime packages as a Depends line.
gt_runtime_depends() {
  local IFS=,
  printf '%s\n' "${GT_RUNTIME_PACKAGES[*]}" | sed 's/,/, /g'
}

# Each shared library the binary names (its NEEDED entries) must come from a runtime
# package, so that the installed game never misses one on a machine without the build's
# -dev packages.
gt_check_runtime_libraries() {
  local binary="$1" lib file pkg bad=0
  for lib in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    file="$(ldconfig -p | awk -v l="$lib" '$1 == l { print $NF; exit }')"
    if [ -z "$file" ]; then
      echo "deps: $binary links $lib, which this machine cannot find" >&2
      bad=1
      continue
    fi
    # Debian's merged /usr lists a library under /lib or /usr/lib: ask for both.
    file="$(readlink -f "$file")"
    pkg="$(dpkg -S "$file" "${file#/usr}" 2>/dev/null | head -1 | cut -d: -f1 || true)"
    if [ -z "$pkg" ]; then
      echo "deps: $lib ($file) belongs to no installed package" >&2
      bad=1
    elif ! printf '%s\n' "${GT_RUNTIME_PACKAGES[@]}" | grep -qx "$pkg"; then
      echo "deps: $binary links $lib from $pkg, which GT_RUNTIME_PACKAGES in tools/deps.sh does not list" >&2
      bad=1
    fi
  done
  return "$bad"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case "${1:-}" in
    runtime) gt_runtime_depends ;;
    check) gt_check_runtime_libraries "${2:?usage: deps.sh check BINARY}" ;;
    *) echo "usage: deps.sh runtime | check BINARY (or source it)" >&2; exit 2 ;;
  esac
fi
