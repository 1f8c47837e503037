#!/usr/bin/env bash
# Runs the image probe built on DevIL and the one built on our own image layer, each under
# apitrace, over the shipped pictures, BMP and TGA files of other layouts and a few unreadable
# files: their reports (sizes, pixel bytes, uploaded levels, error texts, log lines) and their GL
# calls must be the same.
# Usage: compare_image_layers.sh DEVIL_PROBE OWN_PROBE PICTURE_VARIANTS DATA_DIR
set -euo pipefail
devilProbe=$(realpath "$1") ownProbe=$(realpath "$2") dataDir=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'BM' >"$work/broken.bmp"
head -c 100 "$dataDir/zizidi.bmp" >"$work/cut.bmp"
: >"$work/empty.tga"
printf 'not a picture\n' >"$work/notes.txt"
mkdir "$work/variants"
"$(realpath "$3")" "$work/variants"
pictures=("$dataDir"/*.bmp "$work/variants"/*)
unreadable=("$work/missing.bmp" "$work/broken.bmp" "$work/cut.bmp" "$work/empty.tga"
            "$work/missing" "$work/notes.txt")

# Call numbers, pointers and the window system's own set-up differ from run to run; the GL calls,
# their values and the entry points looked up do not.
normalise() {
  sed -E -e 's/^[0-9]+ //' -e 's/0x[0-9a-f]+/0x?/g' "$1" |
    awk '!/^\/\/ process/ && !/^$/ && (!/^glX/ || /^glXGetProcAddressARB\(/)'
}

for side in devil own; do
  probe=$devilProbe
  [ "$side" = own ] && probe=$ownProbe
  mkdir "$work/$side"
  (cd "$work/$side" && apitrace trace -o calls.trace "$probe" "${pictures[@]}" -- "${unreadable[@]}" \
     >report 2>probe.err) || { cat "$work/$side/probe.err"; exit 1; }
  apitrace dump -v --color=never "$work/$side/calls.trace" >"$work/$side/dump"
  normalise "$work/$side/dump" >"$work/$side/calls"
done

status=0
diff -u "$work/devil/report" "$work/own/report" || status=1
diff -u "$work/devil/calls" "$work/own/calls" >"$work/calls.diff" ||
  { head -100 "$work/calls.diff"; status=1; }
[ "$(grep -c '^picture ' "$work/own/report")" -eq "${#pictures[@]}" ] || status=1
[ "$(grep -c '^glTexImage2D(' "$work/own/calls")" -gt 0 ] || status=1
shipped=("$dataDir"/*.bmp)
echo "pictures: ${#pictures[@]} (${#shipped[@]} shipped), unreadable files: ${#unreadable[@]}," \
     "GL calls compared: $(wc -l <"$work/own/calls")"
exit $status
