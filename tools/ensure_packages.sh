#!/usr/bin/env bash
# Installs the Debian packages the show needs when they are missing, with the extra packages a
# caller needs given as arguments. file, dpkg-dev and patchelf are for making the packages.
set -euo pipefail

packages=(g++ cmake make pkg-config ccache googletest libgtest-dev
          libglfw3-dev libglew-dev libglu1-mesa-dev libgl1-mesa-dri libdevil-dev
          libegl-dev libegl-mesa0
          libsdl2-dev libvorbis-dev libfreetype-dev fonts-dejavu-core libx11-dev libstb-dev
          libebur128-dev
          file dpkg-dev patchelf
          "$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    # apt's own progress, one line per step, so a long installation is seen to go on.
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 \
      --no-install-recommends "${missing[@]}"
    echo "Installed the ${#missing[@]} missing packages."
  else
    echo "Missing packages. Run as root:"
    echo "  apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
