#!/usr/bin/env bash
# Builds the show and its tests if needed and runs the whole suite, then prints how long each
# stage took. Without a display it starts its own Xvfb; sound goes to SDL's dummy driver. The
# two-monitor tests run Xorg with its dummy driver (as root).
set -euo pipefail
cd "$(dirname "$0")"
# The same locale whatever the caller's (LANG is unset under env -i and in many containers): the
# tests make files with non-ASCII names, and Wine needs a UTF-8 locale to name them.
export LC_ALL=C.UTF-8

stageTimes=()
# stage NAME COMMAND...: runs one stage of the suite and notes its time for the summary.
stage() {
  local name="$1" started=$SECONDS status=0
  shift
  echo "test.sh: stage $name"
  "$@" || status=$?
  local seconds=$((SECONDS - started))
  stageTimes+=("$(printf '%-16s %3d:%02d' "$name" $((seconds / 60)) $((seconds % 60)))")
  return "$status"
}
printStageTimes() {
  [ ${#stageTimes[@]} -gt 0 ] || return 0
  echo "test.sh: stage times (min:s)"
  printf '  %s\n' "${stageTimes[@]}"
  printf '  %-16s %3d:%02d\n' total $((SECONDS / 60)) $((SECONDS % 60))
}

# shellcheck source=scripts/own_xvfb.sh
source scripts/own_xvfb.sh
# A runtime folder of the suite's own, made before the trap that removes it: without one
# libwayland writes a complaint on every program's standard error, and a desktop's would let the
# shows under test reach its compositor. Their windows go to the suite's X servers only.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zizidi-runtime.XXXXXX")
export XDG_RUNTIME_DIR
unset WAYLAND_DISPLAY
# The suite's own exit status stays the script's, whatever the clean-up meets.
trap 'status=$?; stopXvfb || true; rm -rf "$XDG_RUNTIME_DIR"; printStageTimes || true; exit $status' EXIT

# What the ctest stage needs besides the show's own packages; the stages after it, which run with
# the whole suite only, need the rest.
ctestPackages=(xvfb xdotool xauth x11-utils ffmpeg apitrace lintian xserver-xorg-core
               xserver-xorg-video-dummy x11-xserver-utils clang-format shellcheck git weston
               xwayland)
laterPackages=(clang libclang-rt-dev emscripten chromium firefox-esr webkit2gtk-driver
               pulseaudio)
if [ $# -gt 0 ]; then
  stage packages scripts/ensure_packages.sh "${ctestPackages[@]}"
else
  stage packages scripts/ensure_packages.sh "${ctestPackages[@]}" "${laterPackages[@]}"
fi
stage build scripts/build.sh

[ -n "${DISPLAY:-}" ] || startXvfb build/xvfb.log
if ! xdpyinfo >/dev/null 2>&1; then
  echo "test.sh: no X server answers on DISPLAY=$DISPLAY; the tests need one." >&2
  exit 1
fi

export SDL_AUDIODRIVER=dummy
status=0
# The web tests run in the web stage, once the web release is made.
if [ $# -gt 0 ]; then
  stage ctest ctest --test-dir build --output-on-failure --no-tests=error -j2 "$@" || status=$?
else
  stage ctest ctest --test-dir build --output-on-failure -j2 -LE web || status=$?
fi
if [ "$status" -ne 0 ]; then
  [ $# -gt 0 ] ||
    echo "test.sh: ctest failed, so ThreadSanitizer, the fuzzers, the Windows and the web builds did not run." >&2
  exit "$status"
fi
[ $# -gt 0 ] && exit 0  # the stages after ctest run with the whole suite only
stage ThreadSanitizer scripts/run_tsan_tests.sh
stage fuzzers scripts/run_fuzzers.sh
stage Windows scripts/windows_release.sh --test
stage web env ZIZIDI_WERROR=ON scripts/web_release.sh
# Headless Firefox on two loaded cores stops answering as its sound starts, even alone and run
# again; its rows run where the machine has four cores or more.
webSkip=()
if [ "$(nproc)" -lt 4 ]; then
  webSkip=(-LE firefox)
  echo "test.sh: $(nproc) cores: the web tests' Firefox rows (label firefox) are left out"
fi
stage "web tests" ctest --test-dir build --output-on-failure -j2 -L web "${webSkip[@]}"
