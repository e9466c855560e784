#!/usr/bin/env bash
# Installs what is missing, builds, runs every test headless, then runs each file-reader
# fuzzer for a short bounded time when clang is present.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2

if command -v clang++ >/dev/null 2>&1; then
  fuzz_seconds="${DRILL_FUZZ_SECONDS:-10}"
  cmake -S . -B build-fuzz -DDRILL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j2
  artifacts="build-fuzz/artifacts"
  mkdir -p "$artifacts"
  for fuzzer in build-fuzz/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] && [ -f "$fuzzer" ] || continue
    name="$(basename "$fuzzer")"
    echo "Fuzzing $name for ${fuzz_seconds}s"
    if ! "$fuzzer" -max_total_time="$fuzz_seconds" -artifact_prefix="$artifacts/$name-" \
         >"build-fuzz/$name.log" 2>&1; then
      tail -n 40 "build-fuzz/$name.log"
      echo "$name found a crash; the input is in $artifacts/" >&2
      exit 1
    fi
  done
else
  echo "clang++ not found: fuzzers skipped"
fi
