#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need; does nothing when all are
# there. Refreshes the package lists only when something must be installed.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev
    libcurl4-openssl-dev libssl-dev openssl ca-certificates
    nlohmann-json3-dev libsimdjson-dev
    libjpeg62-turbo-dev libpng-dev libgif-dev
    libopencv-dev
    libcpp-httplib-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    espeak-ng sox
    libcairo2-dev
    fonts-dejavu-core fonts-urw-base35
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
