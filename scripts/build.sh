#!/usr/bin/env bash
# Configures and builds the show, its tools and its tests in build/ through ccache; arguments name
# the targets to build instead of all (scripts/build.sh zizidi).
# Every compiler warning is an error (ZIZIDI_WERROR=OFF in the environment turns that off): one
# value for run.sh, test.sh and CI, so that none of them recompiles what another has built.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIZIDI_WERROR="${ZIZIDI_WERROR:-ON}" \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"
