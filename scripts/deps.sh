#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. The one list of
# dependencies of the project: run.sh and test.sh both call this script.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ clang pkg-config ccache
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev
    libgl-dev libglu1-mesa-dev libgl1-mesa-dri
    libxlsxwriter-dev zlib1g-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl locales-all
    xvfb xauth fonts-dejavu-core adwaita-icon-theme
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
