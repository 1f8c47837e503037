#!/usr/bin/env bash
# Makes the Windows release from these sources: installs the cross tools when missing, builds the
# libraries (or reuses them from ~/.cache/zizidi/win64-deps), cross-builds the show in build-win64/
# and writes build-win64/zizidi-<version>-win64.zip (--build-dir DIR: in DIR instead). With --test
# it builds the zip again elsewhere and compares the bytes, then builds the Windows unit tests and
# runs them and the release's end-to-end checks under Wine (needs the Linux build in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine takes its code page from the locale: without a UTF-8 one (LANG unset, as under env -i and
# in many containers) it cannot name files with non-ASCII letters, which the tests make.
export LC_ALL=C.UTF-8
runTests=""
build="build-win64"
while [ $# -gt 0 ]; do
  case "$1" in
    --test) runTests=1 ;;
    --build-dir) build="$2"; shift ;;
    *) echo "usage: scripts/windows_release.sh [--test] [--build-dir DIR]" >&2; exit 2 ;;
  esac
  shift
done

# The cross compiler, Wine, and the Linux build's own libraries: their versions are the ones built.
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          mingw-w64-x86-64-dev wine wine64 cmake ninja-build pkg-config dpkg-dev ccache googletest
          libstb-dev libsdl2-dev libglfw3-dev libglew-dev libogg-dev libvorbis-dev zip)
[ -n "$runTests" ] && packages+=(xvfb xdotool imagemagick unzip x11-utils)
scripts/install_missing.sh "${packages[@]}"

deps="$(nice -n 5 scripts/windows_deps.sh "$build")"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIZIDI_WIN64_DEPS="$deps" \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
if [ -n "$runTests" ]; then
  nice -n 5 cmake --build "$build" -j"$(nproc)"
else
  nice -n 5 cmake --build "$build" -j"$(nproc)" --target zizidi zizidi_console zizidi_release_text_windows
fi
(cd "$build" && cpack -G ZIP >/dev/null)
zip="$build/zizidi-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-win64.zip"
echo "$zip"

if [ -n "$runTests" ]; then
  # The same sources, built again in another folder, later and under another umask, give the
  # same zip, byte for byte (right away, before a commit can change the sources' time).
  rebuild="$build/rebuild"
  rm -rf "$rebuild"
  sleep 1
  rebuiltZip="$( (umask 077 && scripts/windows_release.sh --build-dir "$rebuild") | tail -n 1)"
  if ! cmp "$zip" "$rebuiltZip"; then
    echo "windows release: $rebuiltZip, built again from the same sources, differs from $zip" >&2
    exit 1
  fi
  echo "windows release: built twice, the same bytes: $(sha256sum "$zip")"
  rm -rf "$rebuild"
  # The test programs share one Wine server and its services, kept up until they have all run: a
  # program that starts while the last one's server is shutting down fails at once ("failed to
  # map the shared user data"). Started here, the services hold none of ctest's output pipes.
  export ZIZIDI_WINEPREFIX="$PWD/$build/wineprefix"
  "$build/wine_run.sh" wineboot >/dev/null 2>&1
  WINEPREFIX="$ZIZIDI_WINEPREFIX" wineserver -w
  WINEPREFIX="$ZIZIDI_WINEPREFIX" wineserver -p
  trap 'WINEPREFIX="$ZIZIDI_WINEPREFIX" wineserver -k 2>/dev/null || true' EXIT
  "$build/wine_run.sh" wineboot >/dev/null 2>&1
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
  tests/windows/release_zip_test.sh "$zip" build/zizidi data "$build/tests/windows/console_ctrl_c.exe"
fi
