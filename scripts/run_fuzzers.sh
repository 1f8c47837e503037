#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time
# (ZIZIDI_FUZZ_SECONDS, default 45) from the seed corpus in tests/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZIZIDI_FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZIZIDI_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target sync_point_fuzzer stream_open_fuzzer

# Each fuzzer runs in a scratch directory of its own: the code under test writes "demo.log".
for fuzzer in sync_point stream_open; do
  scratch=$(mktemp -d)
  mkdir "$scratch/corpus"
  cp tests/fuzz/corpus/"$fuzzer"/* "$scratch/corpus"/
  echo "Fuzzing $fuzzer for ${seconds}s"
  status=0
  (cd "$scratch" &&
   SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$OLDPWD/tests/fuzz/lsan.supp" \
     "$OLDPWD/build-fuzz/tests/fuzz/${fuzzer}_fuzzer" -max_total_time="$seconds" \
     -max_len=65536 -print_final_stats=1 corpus >fuzz.log 2>&1) || status=$?
  if [ "$status" -eq 0 ]; then
    grep -E "^(Done|stat::(average_exec|new_units))" "$scratch/fuzz.log"
  else
    grep -v -E '^(#|")' "$scratch/fuzz.log" | tail -n 60
    cp -r "$scratch" "build-fuzz/failed-$fuzzer"
  fi
  rm -rf "$scratch"
  [ "$status" -eq 0 ] || { echo "$fuzzer fuzzer failed (exit $status); its run is kept in build-fuzz/failed-$fuzzer"; exit 1; }
done
