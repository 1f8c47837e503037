#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time
# (ZIZIDI_FUZZ_SECONDS, default 45) from the seed corpus in tests/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZIZIDI_FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZIZIDI_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target sync_point_fuzzer stream_open_fuzzer

# Each fuzzer runs in a scratch directory of its own: the code under test writes "demo.log".
for fuzzer in sync_point stream_open; do
  scratch=$(mktemp -d)
  mkdir "$scratch/corpus"
  cp tests/fuzz/corpus/"$fuzzer"/* "$scratch/corpus"/
  echo "Fuzzing $fuzzer for ${seconds}s"
  (cd "$scratch" && SDL_AUDIODRIVER=dummy "$OLDPWD/build-fuzz/tests/fuzz/${fuzzer}_fuzzer" \
     -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 corpus 2>&1 | tail -n 4;
   exit "${PIPESTATUS[0]}") && status=0 || status=$?
  rm -rf "$scratch"
  [ "$status" -eq 0 ] || { echo "$fuzzer fuzzer failed"; exit 1; }
done
