#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the data tools need, only when missing.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev
    qt6-qpa-plugins libgl-dev libglu1-mesa-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core
    python3 python3-mpmath python3-convertdate python3-stdnum python3-periodictable python3-numpy python3-scipy
    sox libsox-fmt-all qalc units bodr libnova-dev libmuparser-dev
    # data tools
    calendar locales
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
