#!/usr/bin/env bash
# Builds the show and its tests if needed and runs the whole suite. Without a display it starts
# its own Xvfb; sound goes to SDL's dummy driver. The two-monitor tests run Xorg with its dummy
# driver (as root).
set -euo pipefail
cd "$(dirname "$0")"
ZIZIDI_WERROR=ON EXTRA_PACKAGES="xvfb xdotool xauth x11-utils clang libclang-rt-dev ffmpeg apitrace lintian
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils emscripten chromium" source tools/ensure_build.sh

xvfbPid=""
stopXvfb() {
  if [ -n "$xvfbPid" ]; then
    kill "$xvfbPid" 2>/dev/null || true
    wait "$xvfbPid" 2>/dev/null || true
  fi
}
# The suite's own exit status stays the script's, whatever the clean-up meets.
trap 'status=$?; stopXvfb || true; exit $status' EXIT

if [ -z "${DISPLAY:-}" ]; then
  # The server picks a free display and writes its number once it is ready: in a chroot or a
  # container the files in /tmp cannot tell which numbers other servers hold.
  displayFile=$(mktemp)
  # -noreset: a test that closes its last connection must not race the server's reset.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$displayFile" >build/xvfb.log 2>&1 &
  xvfbPid=$!
  for _ in $(seq 300); do
    [ -s "$displayFile" ] || ! kill -0 "$xvfbPid" 2>/dev/null && break
    sleep 0.1
  done
  display=$(tr -d '\n' <"$displayFile")
  rm -f "$displayFile"
  if [ -z "$display" ]; then
    echo "test.sh: Xvfb did not start; its output (build/xvfb.log):" >&2
    cat build/xvfb.log >&2
    exit 1
  fi
  export DISPLAY=":$display"
fi
if ! xdpyinfo >/dev/null 2>&1; then
  echo "test.sh: no X server answers on DISPLAY=$DISPLAY; the tests need one." >&2
  exit 1
fi

export SDL_AUDIODRIVER=dummy
status=0
# The web tests run in the web stage, once the web release is made.
if [ $# -gt 0 ]; then
  ctest --test-dir build --output-on-failure -j2 "$@" || status=$?
else
  ctest --test-dir build --output-on-failure -j2 -LE web || status=$?
fi
if [ "$status" -ne 0 ]; then
  [ $# -gt 0 ] ||
    echo "test.sh: ctest failed, so ThreadSanitizer, the fuzzers, the Windows and the web builds did not run." >&2
  exit "$status"
fi
[ $# -gt 0 ] && exit 0  # ThreadSanitizer, the fuzzers, Windows and the web run with the whole suite only
tools/run_tsan_tests.sh
tools/run_fuzzers.sh
tools/windows_release.sh --test
ZIZIDI_WERROR=ON tools/web_release.sh
ctest --test-dir build --output-on-failure -j2 -L web
