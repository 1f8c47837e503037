#!/usr/bin/env bash
# Builds the Windows (MinGW-w64) libraries the show links from Debian's own source packages, of the
# versions the Linux build uses, into a cache outside the build tree; prints the install prefixes.
# Usage: scripts/windows_deps.sh BUILD_DIR   (sources and the private apt state go below BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
buildDir="$(mkdir -p "$1" && cd "$1" && pwd)"
cache="${ZIZIDI_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zizidi/win64-deps}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs="$(nproc)"
log() { echo "windows deps: $*" >&2; }
recipeParts() { declare -f crossCmake; }
# shellcheck source=scripts/debian_source.sh
source "$root/scripts/debian_source.sh"

crossCmake() {  # source dir, build dir, prefix, extra options
  local source="$1" build="$2" prefix="$3"; shift 3
  quietly "configuring $(basename "$source")" \
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DZIZIDI_WIN64_DEPS="$depPrefixes" -DBUILD_SHARED_LIBS=OFF "$@"
  quietly "building $(basename "$source")" cmake --build "$build" -j"$jobs"
  quietly "installing $(basename "$source")" cmake --install "$build"
}

buildOgg() { crossCmake "$1" "$2" "$3" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF; }
buildVorbis() { crossCmake "$1" "$2" "$3"; }
buildGlfw() {
  crossCmake "$1" "$2" "$3" -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
}
buildGlew() {  # one generated C file; its own build files would make tools and a DLL too
  local source="$1" prefix="$3"
  mkdir -p "$2" "$prefix/lib/pkgconfig" "$prefix/include"
  x86_64-w64-mingw32-gcc-posix -O2 -DGLEW_STATIC -DGLEW_NO_GLU -I"$source/include" -c "$source/src/glew.c" -o "$2/glew.o"
  x86_64-w64-mingw32-gcc-ar-posix rcs "$prefix/lib/libglew32s.a" "$2/glew.o"
  cp -r "$source/include/GL" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/glew.pc" <<PC
prefix=$prefix
Name: glew
Description: The OpenGL Extension Wrangler library, static
Version: ${source##*-}
Cflags: -DGLEW_STATIC -I\${prefix}/include
Libs: -L\${prefix}/lib -lglew32s -lopengl32
PC
}
buildSdl2() {  # audio (WASAPI, DirectSound, winmm, dummy, disk) and the parts it stands on; its
  # Windows core needs the video part too
  crossCmake "$1" "$2" "$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
    -DSDL_WASAPI=ON -DSDL_DIRECTX=ON -DSDL_DUMMYAUDIO=ON -DSDL_DISKAUDIO=ON
  # The show and its tests have their own main(): no SDL_main, no SDL2main, and each program
  # chooses its own subsystem (SDL's file would make every one a GUI program).
  sed -i -e 's/ -lmingw32\b//g; s/ -lSDL2main\b//g; s/ -mwindows\b//g; s/ -Dmain=SDL_main\b//g' \
      -e 's/^Cflags: /Cflags: -DSDL_MAIN_HANDLED /' "$3/lib/pkgconfig/sdl2.pc"
}

buildStb() {  # header only: the one header the image layer uses, in a folder of its own
  mkdir -p "$3/include/stb"
  cp /usr/include/stb/stb_image.h "$3/include/stb/"
}
buildGoogletest() { crossCmake "$1" "$2" "$3" -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF; }

dependency libogg libogg libogg-dev buildOgg
dependency libvorbis libvorbis libvorbis-dev buildVorbis
dependency glfw glfw3 libglfw3-dev buildGlfw
dependency glew glew libglew-dev buildGlew
dependency sdl2 libsdl2 libsdl2-dev buildSdl2
# stb_image for the image layer, with Debian's statement of its licence; the test framework.
dependency stb /usr/share/doc/libstb-dev libstb-dev buildStb
dependency googletest /usr/src/googletest googletest buildGoogletest
echo "$depPrefixes"
