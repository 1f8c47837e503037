#!/usr/bin/env bash
# Runs two builds of the show with no arguments, each under its own Xvfb at 800x600, apitrace and
# the fixed-clock preload (build/scripts/trace), and compares their GL calls (pointers aside) and
# their demo.log. Prints each run's call count; exits 0 only when both are the same.
#   scripts/trace/compare_runs.sh BEFORE_BINARY AFTER_BINARY [STEP_SECONDS, default 0.25]
# A step of 0.25 s makes 428 frames, about 21.6 million calls and a minute per run.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -lt 2 ]; then
  sed -n '2,6p' "$0" >&2
  exit 2
fi
before=$(realpath "$1") after=$(realpath "$2") step=${3:-0.25}
preload=$PWD/build/scripts/trace/libzizidi_fixed_clock.so
[ -f "$preload" ] || { echo "compare_runs.sh: build $preload first (cmake --build build)" >&2; exit 2; }
data=$PWD/data
work=$(mktemp -d)
# shellcheck source=scripts/own_xvfb.sh
source scripts/own_xvfb.sh
trap 'stopXvfb; rm -rf "$work"' EXIT

# traceRun NAME BINARY: the run's normalised dump, log and exit status in $work/NAME.
traceRun() {
  local name=$1 binary=$2 status=0
  mkdir -p "$work/$name" && ln -s "$data" "$work/$name/data"
  startXvfb "$work/xvfb-$name.log"
  (cd "$work/$name" && SDL_AUDIODRIVER=dummy FIXED_CLOCK_STEP="$step" LD_PRELOAD="$preload" \
     apitrace trace -o run.trace "$binary" >output 2>&1) || status=$?
  stopXvfb
  echo "$status" >"$work/$name/status"
  apitrace dump --color=never "$work/$name/run.trace" | grep -v '^// process.name' \
    | sed -E 's/0x[0-9a-f]{5,}/PTR/g' >"$work/$name/dump"
  echo "$name: exit $status, $(grep -c '^[0-9]' "$work/$name/dump") GL calls," \
       "$(grep -c '' "$work/$name/demo.log" || true) log lines"
}

traceRun before "$before"
traceRun after "$after"
same=0
if cmp -s "$work/before/dump" "$work/after/dump"; then
  echo "GL calls: identical"
else
  same=1
  echo "GL calls: differ; the first differences:"
  diff "$work/before/dump" "$work/after/dump" | head -20 || true
fi
if cmp -s "$work/before/demo.log" "$work/after/demo.log"; then
  echo "demo.log: identical"
else
  same=1
  echo "demo.log: differs:"
  diff "$work/before/demo.log" "$work/after/demo.log" || true
fi
cmp -s "$work/before/status" "$work/after/status" || { same=1; echo "exit status: differs"; }
exit $same
