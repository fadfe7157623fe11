#!/usr/bin/env bash
# Installs the Debian packages that are missing from the given list.
# Usage: scripts/deps.sh [extra-package ...]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev zlib1g-dev libpng-dev libpugixml-dev libsndfile1-dev
    libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core
    libcairo2-dev librsvg2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # The art's seam test draws through OpenGL on an X server of its own.
    xvfb libgl1-mesa-dri libglx-mesa0
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
