#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the staged installation need,
# asking apt-get only for what is missing.
set -euo pipefail
# clang's sanitizer and libFuzzer runtimes (libclang-rt-dev) are only recommended by it, and
# installs here skip recommended packages, so they are named.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
          libsimpleini-dev libarchive-dev fonts-liberation2 fonts-dejavu-core libbenchmark-dev
          clang libclang-rt-dev xvfb xauth libespeak-ng-dev espeak-ng-data poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
