#!/usr/bin/env bash
# Configures and builds the show, its tools and its tests in build/ through ccache.
# ZIZIDI_WERROR=ON (test.sh sets it, and so CI) makes every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIZIDI_WERROR="${ZIZIDI_WERROR:-OFF}" \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build -j"$(nproc)"
