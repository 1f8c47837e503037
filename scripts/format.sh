#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format and the .clang-format beside it;
# with --check it changes nothing, lists the files whose layout differs and fails if there are any.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
check=""
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null ||
  { echo "format.sh: clang-format is missing; as root: apt-get install -y clang-format" >&2; exit 1; }

# The files git tracks, or in a tree that is no clone every C++ file outside the build trees.
cppFiles() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

if [ -z "$check" ]; then
  cppFiles | xargs -0 -P"$(nproc)" -n 16 clang-format -i
  exit 0
fi
# Each file's formatted text against the file itself; a file clang-format cannot read at all is
# named on stderr, and fails the check too.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2016  # the script is the inner shell's, which expands its own arguments
unformatted="$(cppFiles | xargs -0 -P"$(nproc)" -n 16 bash -c '
  for file; do
    formatted="$0/$BASHPID"
    if ! clang-format "$file" >"$formatted"; then
      echo "format.sh: clang-format failed on $file" >&2
      echo "$file"
    elif ! cmp -s "$formatted" "$file"; then
      echo "$file"
    fi
  done' "$work" | sort)"
if [ -n "$unformatted" ]; then
  echo "These files are not laid out as .clang-format says:"
  echo "$unformatted" | sed 's/^\.\///; s/^/  /'
  echo "To fix: scripts/format.sh"
  exit 1
fi
echo "format.sh: every C++ file is formatted."
