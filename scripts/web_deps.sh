#!/usr/bin/env bash
# Builds libogg and libvorbis for the web (WebAssembly, with Emscripten) from Debian's own source
# packages, of the versions the Linux build uses, into a cache outside the build tree; prints the
# install prefixes, separated by ';'.
# Usage: scripts/web_deps.sh BUILD_DIR   (sources and the private apt state go below BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
buildDir="$(mkdir -p "$1" && cd "$1" && pwd)"
cache="${ZIZIDI_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zizidi/web-deps}"
log() { echo "web deps: $*" >&2; }
recipeParts() { declare -f emArchive writePkgConfig; emcc --version | sed -n 1p; }
# shellcheck source=scripts/debian_source.sh
source "$root/scripts/debian_source.sh"

# Both libraries are a handful of C files: compiled straight with emcc, as their own build
# files' type-size checks cannot run Emscripten's test programs.
emArchive() {  # archive, object directory, source files
  local archive="$1" objects="$2" source; shift 2
  mkdir -p "$objects" "$(dirname "$archive")"
  for source in "$@"; do
    emcc -O3 "${includeFlags[@]}" -c "$source" -o "$objects/$(basename "$source" .c).o"
  done
  emar rcs "$archive" "$objects"/*.o
}
writePkgConfig() {  # prefix, name, version, requires, libs
  mkdir -p "$1/lib/pkgconfig"
  cat >"$1/lib/pkgconfig/$2.pc" <<PC
prefix=$1
Name: $2
Description: $2 for WebAssembly
Version: $3
Requires: $4
Cflags: -I\${prefix}/include
Libs: -L\${prefix}/lib $5
PC
}
buildOgg() {
  local source="$1" prefix="$3"
  mkdir -p "$prefix/include/ogg"
  cp "$source"/include/ogg/{ogg.h,os_types.h} "$prefix/include/ogg/"
  sed -e 's/@INCLUDE_INTTYPES_H@/1/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/1/' \
      -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
      -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' \
      "$source/include/ogg/config_types.h.in" >"$prefix/include/ogg/config_types.h"
  includeFlags=(-I"$prefix/include")
  emArchive "$prefix/lib/libogg.a" "$2" "$source"/src/{bitwise,framing}.c
  writePkgConfig "$prefix" ogg "${source##*-}" "" -logg
}
buildVorbis() {  # the decoder and vorbisfile; the show never encodes
  local source="$1" prefix="$3" file decoder=()
  for file in mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 \
              res0 mapping0 registry codebook sharedbook lookup bitrate; do
    decoder+=("$source/lib/$file.c")
  done
  mkdir -p "$prefix/include/vorbis"
  cp "$source"/include/vorbis/{codec.h,vorbisfile.h} "$prefix/include/vorbis/"
  includeFlags=(-I"$source/include" -I"$source/lib" -I"${depPrefixes##*;}/include")
  emArchive "$prefix/lib/libvorbis.a" "$2/vorbis" "${decoder[@]}"
  emArchive "$prefix/lib/libvorbisfile.a" "$2/vorbisfile" "$source/lib/vorbisfile.c"
  writePkgConfig "$prefix" vorbis "${source##*-}" ogg -lvorbis
  writePkgConfig "$prefix" vorbisfile "${source##*-}" vorbis -lvorbisfile
}

dependency libogg libogg libogg-dev buildOgg
dependency libvorbis libvorbis libvorbis-dev buildVorbis
echo "$depPrefixes"
