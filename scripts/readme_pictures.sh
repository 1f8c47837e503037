#!/usr/bin/env bash
# Renders the frames of the show shown at the top of the README into docs/ with zizidi-capture,
# and from them and the icon the web page's pictures: its poster (the closing caption's frame, for
# link previews and the first moments of loading) and its favicon. Without a DISPLAY it starts its
# own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

# Show times in seconds: the party's name, its dates, and the closing caption with both.
times=(3 24 93)

scripts/build.sh zizidi-capture >/dev/null

# shellcheck source=scripts/own_xvfb.sh
source scripts/own_xvfb.sh
work=$(mktemp -d)
cleanUp() {
  stopXvfb
  rm -rf "$work"
}
trap cleanUp EXIT
[ -n "${DISPLAY:-}" ] || startXvfb "$work/xvfb.log"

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

# Bit-exact encodings carry no encoder version, so the same frame gives the same file.
bitExact=(-map_metadata -1 -fflags +bitexact -flags +bitexact)
ffmpeg -v error -y -i docs/show-093s.png "${bitExact[@]}" -q:v 5 programs/web/poster.jpg
ffmpeg -v error -y -i packaging/zizidi.png "${bitExact[@]}" -vf scale=32:32:flags=lanczos \
       programs/web/favicon.png
echo programs/web/poster.jpg programs/web/favicon.png
