#!/usr/bin/env bash
# Runs ./test.sh in a fresh Debian system, as a new user would meet the project: the system made
# by debootstrap (minbase) in build-debian/SUITE/root, the sources put there as a source archive
# of the last commit (no git), and the suite started under env -i. As root.
#   scripts/fresh_debian_test.sh SUITE [TEST_SH_ARGUMENTS...]   (SUITE: bookworm or trixie)
# The system is kept for the next run (delete its folder for a new one); the sources and the
# suite's build are made anew each time. The output goes to build-debian/SUITE/test.log too.
# DEBIAN_MIRROR names the mirror (http://deb.debian.org/debian by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ "$(id -u)" -ne 0 ]; then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
suite=$1
shift
place=$PWD/build-debian/$suite
root=$place/root
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
"$(dirname "$0")/install_missing.sh" debootstrap git

if [ ! -f "$root/etc/debian_version" ]; then
  rm -rf "$root"
  mkdir -p "$root"
  started=$SECONDS
  debootstrap --variant=minbase "$suite" "$root" "$mirror"
  echo "fresh_debian_test.sh: $suite made in $((SECONDS - started)) s"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

rm -rf "$root/zizidi"
mkdir "$root/zizidi"
git archive HEAD | tar -x -C "$root/zizidi"

mounted=()
mountInto() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted=("$root$2" "${mounted[@]}")
}
# shellcheck disable=SC2317  # run by the trap
unmountAll() {
  for point in "${mounted[@]}"; do
    umount -l "$point" || true
  done
}
trap unmountAll EXIT
mountInto proc /proc -t proc
mountInto /sys /sys --rbind
mountInto /dev /dev --rbind
mountInto shm /dev/shm -t tmpfs

started=$SECONDS
status=0
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root TERM=dumb /bin/bash -c 'cd /zizidi && ./test.sh "$@"' test.sh "$@" 2>&1 |
  tee "$place/test.log" || status=$?
echo "fresh_debian_test.sh: ./test.sh $* in $suite ended with $status after $((SECONDS - started)) s"
exit "$status"
