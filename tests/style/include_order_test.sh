#!/usr/bin/env bash
# Fails on an include that runs against the include order ARCHITECTURE.md states: a file may
# include its own folder and the folders listed below its own, never one above or beside it.
#   tests/style/include_order_test.sh [ROOT, default the repository root]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# The order: the first fenced block after the "## Include order" heading, a level a line from the
# top down, the folders of one level separated by spaces.
levels=$(awk '/^## Include order/ { heading = 1; next }
              heading && /^```/ { if (inside) exit; inside = 1; next }
              inside && NF { print }' ARCHITECTURE.md)
if [ -z "$levels" ]; then
  echo "include_order_test: ARCHITECTURE.md has no fenced list under '## Include order'" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h' '*.c')
else
  files=$(find . -name '*.cpp' -o -name '*.h' -o -name '*.c' | sed 's#^\./##' | sort)
fi

# Each include named as the compiler finds it: below src/ for the show's layers, else from the
# root; includes of what is not ours (a library's header in quotes) are passed over.
# shellcheck disable=SC2086  # the file list is split on purpose
grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' $files |
  awk -v levels="$levels" -v files="$files" '
    BEGIN {
      n = split(levels, lines, "\n")
      for (i = 1; i <= n; i++) {
        split(lines[i], folders, " ")
        for (f in folders) level[folders[f]] = i
      }
      split(files, list, "\n")
      for (f in list) tracked[list[f]] = 1
      bad = 0
    }
    # The listed folder a path lies in: the longest listed prefix.
    function folderOf(path,    best, candidate) {
      best = ""
      for (candidate in level)
        if (index(path, candidate "/") == 1 && length(candidate) > length(best)) best = candidate
      return best
    }
    {
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      match($0, /"[^"]+"/)
      header = substr($0, RSTART + 1, RLENGTH - 2)
      if (("src/" header) in tracked) target = "src/" header
      else if (header in tracked) target = header
      else next
      from = folderOf(file); to = folderOf(target)
      if (from == "") { printf "%s: its folder is not in ARCHITECTURE.md'"'"'s include order\n", file; bad = 1; next }
      if (to == "") { printf "%s:%s: includes %s, whose folder is not in the include order\n", file, line, header; bad = 1; next }
      if (from != to && level[to] <= level[from]) {
        printf "%s:%s: includes %s, but %s may not include %s (it is not below it in ARCHITECTURE.md'"'"'s include order)\n", file, line, header, from, to
        bad = 1
      }
    }
    END { exit bad }'
