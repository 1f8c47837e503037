#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are missing, with apt's own progress; as
# any user but root it prints the one apt-get line to run instead, and fails.
set -euo pipefail

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
# apt's own progress, one line per step, so a long installation is seen to go on.
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 \
  --no-install-recommends "${missing[@]}"
echo "Installed the ${#missing[@]} missing packages."
