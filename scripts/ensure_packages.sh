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

"$(dirname "$0")/install_missing.sh" "${packages[@]}"
