#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time
# (ZIZIDI_FUZZ_SECONDS, default 45) from the seed corpus in tests/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZIZIDI_FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZIZIDI_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target sync_point_fuzzer stream_open_fuzzer

for fuzzer in sync_point stream_open; do
  corpus=$(mktemp -d)
  cp tests/fuzz/corpus/"$fuzzer"/* "$corpus"/
  echo "Fuzzing $fuzzer for ${seconds}s"
  SDL_AUDIODRIVER=dummy ./build-fuzz/tests/fuzz/"$fuzzer"_fuzzer -max_total_time="$seconds" \
    -max_len=65536 -print_final_stats=1 "$corpus" 2>&1 | tail -n 4
  status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "$fuzzer fuzzer failed"; exit 1; }
done
