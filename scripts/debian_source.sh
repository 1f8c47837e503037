# shellcheck shell=bash
# Sourced by the scripts that build libraries from Debian's own source packages. Needs buildDir
# (the private apt state goes below it), cache (where the built libraries stay), a log function
# and recipeParts, which prints what a build depends on besides its own build function.
# shellcheck disable=SC2154  # assigned by the script that sources this one
: "${buildDir:?}" "${cache:?}"

# Runs a command with its output in a log file, saying every 30 s that it goes on; on failure the
# log's end is shown.
quietly() {  # what, command...
  local what="$1" output="$buildDir/deps-build/last-step.log" started=$SECONDS; shift
  mkdir -p "$buildDir/deps-build"
  "$@" >"$output" 2>&1 &
  local pid=$! lastSaid=$SECONDS
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ $((SECONDS - lastSaid)) -ge 30 ]; then
      log "still $what ($((SECONDS - started)) s)"
      lastSaid=$SECONDS
    fi
  done
  if ! wait "$pid"; then
    log "$what failed; the end of its output ($output):"
    tail -n 40 "$output" >&2
    return 1
  fi
}

# A private apt configuration: deb-src twins of the machine's own entries, with their own lists
# and cache, so the machine's apt state is left as it is.
aptDir="$buildDir/apt"
aptOptions=(-o "Dir::Etc::sourcelist=$aptDir/sources.list" -o "Dir::Etc::sourceparts=$aptDir/sources.list.d"
            -o "Dir::State::Lists=$aptDir/lists" -o "Dir::Cache=$aptDir/cache" -o "APT::Get::Only-Source=true")
# apt's download user cannot reach a build tree below root's home; root downloads itself.
[ "$(id -u)" -eq 0 ] && aptOptions+=(-o "APT::Sandbox::User=root")
writeSourceList() {
  rm -rf "$aptDir/sources.list.d" && mkdir -p "$aptDir/sources.list.d" "$aptDir/lists/partial" "$aptDir/cache/archives/partial"
  : >"$aptDir/sources.list"
  local list
  # A fresh system may have either kind of list only (debootstrap writes sources.list alone).
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$aptDir/sources.list"
  done
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$list" >"$aptDir/sources.list.d/$(basename "$list")"
  done
}
aptUpdated=""
fetchSource() {  # source package, version, into the current directory
  if [ -z "$aptUpdated" ]; then
    writeSourceList
    apt-get "${aptOptions[@]}" update -qq || log "some source lists could not be fetched"
    aptUpdated=1
  fi
  log "fetching the source of $1 $2"
  quietly "fetching $1" apt-get "${aptOptions[@]}" source -qq "$1=$2"
}

installedSourceVersion() {  # binary package the Linux build uses -> its source package's version
  dpkg-query -W -f='${source:Version}' "$1"
}

keepLicence() {  # the licence text travels with the library into the release
  local file
  mkdir -p "$2"
  for file in COPYING LICENSE.txt LICENSE.md LICENSE copyright; do
    [ -f "$1/$file" ] && { cp "$1/$file" "$2/"; return; }
  done
  log "no licence text in $1"
}

depPrefixes=""
# dependency NAME SOURCE BINARY_PACKAGE BUILD_FUNCTION: builds one library of the version the Linux
# build uses into the cache, unless it is there already from the same recipe, and adds its prefix
# to depPrefixes. SOURCE is a source package, or the folder of a source Debian installs.
dependency() {
  local name="$1" sourcePackage="$2" version
  version="$(installedSourceVersion "$3")"
  local prefix="$cache/$name-$version"
  local recipe
  recipe="$( (declare -f "$4"; recipeParts) | sha256sum | cut -c1-16)"
  if [ "$(cat "$prefix/.recipe" 2>/dev/null)" != "$recipe" ]; then
    log "building $name $version"
    local sources="$buildDir/deps-src/$name" unpacked
    rm -rf "$sources" "$prefix" "$buildDir/deps-build/$name" && mkdir -p "$sources"
    if [ -d "$sourcePackage" ]; then
      unpacked="$sourcePackage"
    else
      (cd "$sources" && fetchSource "$sourcePackage" "$version")
      unpacked="$(find "$sources" -mindepth 1 -maxdepth 1 -type d | head -1)"
    fi
    "$4" "$unpacked" "$buildDir/deps-build/$name" "$prefix"
    keepLicence "$unpacked" "$prefix/share/licenses/$name"
    echo "$recipe" >"$prefix/.recipe"
  fi
  depPrefixes="${depPrefixes:+$depPrefixes;}$prefix"
}
