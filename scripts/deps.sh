#!/usr/bin/env bash
# Installs the Debian packages Nightwake needs, only those that are missing.
#   scripts/deps.sh build   what building and playing needs
#   scripts/deps.sh test    that, plus the test tools and the virtual display
set -euo pipefail

build_pkgs=(cmake ninja-build g++ pkg-config
            libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
            libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core)
# The tests, the virtual display, and what CI checks the installed game and its package with.
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
           desktop-file-utils appstream dpkg-dev clang-format git
           clang libclang-rt-14-dev)  # the fuzz targets (libFuzzer)

want=("${build_pkgs[@]}")
if [ "${1:-build}" = "test" ]; then want+=("${test_pkgs[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
