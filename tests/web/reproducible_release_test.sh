#!/usr/bin/env bash
# Makes the web release a second time from a copy of the same sources in another folder, later
# and under umask 077, as someone checking a release would, and compares the zip and zizidi.html
# byte for byte with those scripts/web_release.sh made in build-web/.
# Usage: tests/web/reproducible_release_test.sh ZIP   (from the repository root; 77: no ZIP yet)
set -euo pipefail
zip="$1"
if [ ! -f "$zip" ]; then
  echo "$zip is not there: run scripts/web_release.sh first"
  exit 77
fi
zip="$(realpath "$zip")"
name="$(basename "$zip" .zip)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A clone at the same commit (whose time the files carry), with the sources as they are here.
git clone -q --shared . "$work/sources"
git -C "$work/sources" checkout -q --detach "$(git rev-parse HEAD)"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ ! -f "$file" ] || cp --parents -t "$work/sources" "$file"
  done
(cd "$work/sources" && umask 077 && ZIZIDI_WEB_BUILD="$work/build" scripts/web_release.sh >"$work/log" 2>&1) ||
  { cat "$work/log" >&2; exit 1; }

mkdir "$work/first" "$work/second"
(cd "$work/first" && cmake -E tar xf "$zip")
status=0
for file in "$zip" "$work/first/$name/zizidi.html"; do
  again="$work/build/$(basename "$file")"
  [ "$(basename "$file")" = zizidi.html ] && again="$work/build/$name/zizidi.html"
  if cmp -s "$file" "$again"; then
    echo "$(basename "$file"): the same bytes built twice, SHA-256 $(sha256sum <"$file" | cut -d' ' -f1)"
  else
    echo "$(basename "$file") differs when built again from the same sources: $file, $again" >&2
    status=1
  fi
done
if [ $status -ne 0 ]; then
  # Which files of the zip differ, for the one who has to find out why (none: their times or modes).
  (cd "$work/second" && cmake -E tar xf "$work/build/$name.zip")
  diff -r "$work/first" "$work/second" >&2 || true
fi
exit $status
