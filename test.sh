#!/usr/bin/env bash
# Builds the show and its tests if needed and runs the whole suite. Without a display it starts
# its own Xvfb; sound goes to SDL's dummy driver. The two-monitor tests run Xorg with its dummy
# driver (as root).
set -euo pipefail
cd "$(dirname "$0")"
EXTRA_PACKAGES="xvfb xdotool xauth x11-utils clang libclang-rt-dev ffmpeg apitrace
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils" source tools/ensure_build.sh

xvfbPid=""
stopXvfb() { [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null; wait "$xvfbPid" 2>/dev/null || true; }
trap stopXvfb EXIT

if [ -z "${DISPLAY:-}" ]; then
  for number in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    # -noreset: a test that closes its last connection must not race the server's reset.
    Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfbPid=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
    break
  done
fi

export SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j2 "$@"
[ $# -gt 0 ] && exit 0  # ThreadSanitizer, the fuzzers and the Windows build run with the whole suite only
tools/run_tsan_tests.sh
tools/run_fuzzers.sh
tools/windows_release.sh --test
