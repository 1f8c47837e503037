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

xvfbPid=""
stopXvfb() {
  if [ -n "$xvfbPid" ]; then
    kill "$xvfbPid" 2>/dev/null || true
    wait "$xvfbPid" 2>/dev/null || true
  fi
}
# The suite's own exit status stays the script's, whatever the clean-up meets.
trap 'status=$?; stopXvfb || true; printStageTimes || true; exit $status' EXIT

stage packages scripts/ensure_packages.sh xvfb xdotool xauth x11-utils clang libclang-rt-dev ffmpeg \
  apitrace lintian xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils emscripten chromium
stage build env ZIZIDI_WERROR=ON scripts/build.sh

if [ -z "${DISPLAY:-}" ]; then
  # The server picks a free display and writes its number once it is ready: in a chroot or a
  # container the files in /tmp cannot tell which numbers other servers hold.
  displayFile=$(mktemp)
  # -noreset: a test that closes its last connection must not race the server's reset.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$displayFile" >build/xvfb.log 2>&1 &
  xvfbPid=$!
  # Waited for by the clock, which a busy machine does not stretch as it does a count of naps.
  xvfbDeadline=$((SECONDS + 30))
  until [ -s "$displayFile" ] || ! kill -0 "$xvfbPid" 2>/dev/null ||
        [ $SECONDS -ge $xvfbDeadline ]; do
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
  stage ctest ctest --test-dir build --output-on-failure -j2 "$@" || status=$?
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
stage "web tests" ctest --test-dir build --output-on-failure -j2 -L web
