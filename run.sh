#!/usr/bin/env bash
# Builds the show alone if needed and runs it from the repository root, where data/ lies;
# arguments go to the show (./run.sh --window).
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure_packages.sh
scripts/build.sh zizidi
exec ./build/zizidi "$@"
