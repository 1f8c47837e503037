#!/usr/bin/env bash
# Renders the frames of the show shown at the top of the README into docs/ with zizidi-capture.
# Without a DISPLAY it starts its own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

# Show times in seconds: the party's name, its dates, and the closing caption with both.
times=(3 24 93)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zizidi-capture -j"$(nproc)" >/dev/null

xvfbPid=""
work=$(mktemp -d)
cleanUp() {
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null
  rm -rf "$work"
}
trap cleanUp EXIT

if [ -z "${DISPLAY:-}" ]; then
  for number in $(seq 131 170); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
    xvfbPid=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
    break
  done
fi

mkdir -p docs
for time in "${times[@]}"; do
  # One frame at 60 frames per second: from the time to a sixtieth of a second after it.
  if ! ./build/programs/capture/zizidi-capture --frames --fps 60 --from "$time" \
      --to "$(awk "BEGIN { print $time + 1 / 60 }")" --out "$work/$time" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    exit 1
  fi
  name=$(printf "docs/show-%03ds.png" "$time")
  cp "$work/$time/frame_000000.png" "$name"
  echo "$name"
done
