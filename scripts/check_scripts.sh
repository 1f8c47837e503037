#!/usr/bin/env bash
# Runs shellcheck on every shell script of the repository: the .sh files, the .sh.in templates
# and the files that start with a shell's #! line. Sourced files are followed (-x).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v shellcheck >/dev/null ||
  { echo "check_scripts.sh: shellcheck is missing; as root: apt-get install -y shellcheck" >&2; exit 1; }

# The files git tracks, or in a tree that is no clone every file outside the build trees.
allFiles() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z
  else
    find . -path './build*' -prune -o -path ./.git -prune -o -type f -print0
  fi
}
scripts=()
while IFS= read -r -d '' file; do
  case "$file" in
    *.sh | *.sh.in) scripts+=("$file") ;;
    *) head -n 1 "$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba|da)?sh\b' && scripts+=("$file") ;;
  esac
done < <(allFiles)

if ! shellcheck -x "${scripts[@]}"; then
  echo "shellcheck finds the above in the scripts. Check again after fixing: scripts/check_scripts.sh"
  echo "(shellcheck -f diff FILE | git apply makes the fixes shellcheck knows itself)"
  exit 1
fi
echo "check_scripts.sh: the ${#scripts[@]} scripts are clean."
