#!/usr/bin/env bash
# Builds the sound, timeline and capture writer tests with ThreadSanitizer in build-tsan/ and runs
# them: the audio thread, the decoding worker and the sync callback share their data with the
# show's thread, and the capture's writer thread its frames with the capture's.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tsan -DZIZIDI_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-tsan -j"$(nproc)" --target sound_test timeline_fake_sound_test \
  timeline_rules_test timeline_frame_test timeline_live_sound_test capture_writer_test
# Only these programs are built; ctest lists the others as placeholders that are left out.
ctest --test-dir build-tsan --output-on-failure -j2 -E _NOT_BUILT
