#!/usr/bin/env bash
# Makes the web release from these sources: installs Emscripten when missing, builds libogg and
# libvorbis for WebAssembly (or reuses them from ~/.cache/zizidi/web-deps), builds the show in
# build-web/ (or ZIZIDI_WEB_BUILD) and writes zizidi-<version>-web.zip there: the page, its script,
# the module, the data, the poster, zizidi.html (all of it in one file, for a folder on disk),
# zizidi.nfo and the licences, in one folder that any web server can serve as it is. The same
# commit gives the same zip, byte for byte, in any folder, at any time, under any umask.
#   --site ADDRESS  where the folder will be served (https://party.example/zizidi/): written into
#                   the link-preview tags, which crawlers read only as absolute addresses
#   --serve         then serves the folder on 127.0.0.1 (port 8080, or ZIZIDI_WEB_PORT) for a look
#                   in a local browser, until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."
serve=""
siteAddress=()
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --site)
      [ $# -ge 2 ] || { echo "web release: --site needs an address" >&2; exit 2; }
      siteAddress=("$2")
      shift ;;
    --site=*) siteAddress=("${1#--site=}") ;;
    *) echo "usage: scripts/web_release.sh [--site ADDRESS] [--serve]" >&2; exit 2 ;;
  esac
  shift
done

# Emscripten with its own clang and binaryen, Node.js for it and for the server, the source
# packages' tools, and the libraries whose Debian versions are built.
packages=(emscripten nodejs dpkg-dev cmake zip libstb-dev libogg-dev libvorbis-dev)
scripts/install_missing.sh "${packages[@]}"
# An address that is not a plain http(s) one stops the release before anything is built.
[ ${#siteAddress[@]} -eq 0 ] || node scripts/web_page_tags.js --check "${siteAddress[0]}"

# Debian's Emscripten finds its JavaScript optimiser's parser (acorn) only through NODE_PATH. Its
# system libraries come prebuilt with the package, in a cache it never changes.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

build="${ZIZIDI_WEB_BUILD:-build-web}"
echo "web release: libogg and libvorbis" >&2
deps="$(nice -n 5 scripts/web_deps.sh "$build")"
echo "web release: building the module in $build/" >&2
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZIZIDI_WEB_DEPS="$deps" \
        -DZIZIDI_WERROR="${ZIZIDI_WERROR:-OFF}" >/dev/null
nice -n 5 cmake --build "$build" -j"$(nproc)" --target zizidi

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="zizidi-$version-web"
site="$build/$name"
rm -rf "$site" "$build/$name.zip"
mkdir -p "$site/data" "$site/licenses"
cp programs/web/index.html programs/web/page.js programs/web/poster.jpg programs/web/favicon.png \
   "$build/programs/web/zizidi.js" "$build/programs/web/zizidi.wasm" "$site/"
node scripts/web_page_tags.js "$site/index.html" "${siteAddress[@]}"
cp data/* "$site/data/"
cmake -DTEMPLATE=packaging/zizidi.nfo.in -DPLATFORM=web -DOUTPUT="$site/zizidi.nfo" \
      -P packaging/render_release_text.cmake
cp LICENSE "$site/LICENSE.txt"
for prefix in ${deps//;/ }; do
  for licence in "$prefix"/share/licenses/*/*; do
    cp "$licence" "$site/licenses/$(basename "$(dirname "$licence")").txt"
  done
done
cp /usr/share/doc/libstb-dev/copyright "$site/licenses/stb_image.txt"
# The C and C++ libraries built into the module are Emscripten's (musl, libc++, ...).
cp /usr/share/doc/emscripten/copyright "$site/licenses/emscripten.txt"

# The pictures and the module go gzipped (-9, no name or time stamp), so that they stay small
# from any server: 15 MB of mostly flat pictures make under 1 MB. The page unpacks them.
gzip -9n "$site/zizidi.wasm" "$site"/data/*.bmp

# The files the page downloads, in the order the show opens them, each with the name the show
# opens it by, where it is and how many bytes it takes there, for the progress bar; the module
# comes first. Every file of data/ is listed once.
order=(zelk-zizidi.ogg syncpoints.ess loading.bmp gris.bmp zizidi.bmp text{1..16}.bmp)
dataFiles="$(find data -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)"
if [ "$(printf '%s\n' "${order[@]}" | sort)" != "$dataFiles" ]; then
  echo "web release: data/ holds other files than the page's list: $(echo "$dataFiles" | tr '\n' ' ')" >&2
  exit 1
fi
entry() {  # name the show opens, the file in the site
  printf '  {"name": "%s", "url": "%s", "bytes": %d}' "$1" "$2" "$(stat -c %s "$site/$2")"
}
{
  echo '{"script": "zizidi.js", "module": "zizidi.wasm", "files": ['
  entry zizidi.wasm zizidi.wasm.gz
  for file in "${order[@]}"; do
    printf ',\n'
    if [ -f "$site/data/$file.gz" ]; then entry "data/$file" "data/$file.gz"; else entry "data/$file" "data/$file"; fi
  done
  printf '\n]}\n'
} >"$site/files.json"

# Everything in one file as well, for a viewer who opens the folder from disk: at most 4.5 MB.
node scripts/web_single_file.js "$site" "$site/zizidi.html" 4500000

# The same bytes from the same commit: every file carries the last commit's time (as the packages
# do, SOURCE_DATE_EPOCH when set) and fixed modes, and the zip lists them sorted, in UTC, without
# owners or extra time fields.
epoch="${SOURCE_DATE_EPOCH:-$(cmake -DCPACK_ZIZIDI_SOURCE_DIR="$PWD" -P packaging/source_date_epoch.cmake |
                             sed -n 's/.* carry the time \([0-9]*\) .*/\1/p')}"
find "$site" -type d -exec chmod 755 {} +
find "$site" -type f -exec chmod 644 {} +
find "$site" -exec touch -h -d "@$epoch" {} +
(cd "$build" && find "$name" | LC_ALL=C sort | TZ=UTC0 zip -X -9 -q -@ "$name.zip")
echo "$build/$name.zip"

if [ -n "$serve" ]; then
  echo "web release: serving $site on http://127.0.0.1:${ZIZIDI_WEB_PORT:-8080}/ (Ctrl+C ends it)" >&2
  exec node scripts/web_serve.js "$site" "${ZIZIDI_WEB_PORT:-8080}"
fi
