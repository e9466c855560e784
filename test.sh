#!/usr/bin/env bash
# Installs what is missing, builds, runs every test headless, runs them again built with
# the address and undefined-behaviour sanitizers, then runs each file-reader fuzzer for a
# short bounded time when clang is present.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2

# The same tests once more, built with the address and undefined-behaviour sanitizers in a
# second build folder (no benchmarks there). Any report ends the test with a failure. Leak
# reports are off: the system's font and display libraries keep caches until exit.
if echo 'int main(){}' | c++ -x c++ -fsanitize=address,undefined -o /dev/null - 2>/dev/null; then
  cmake -S . -B build-asan -DDRILL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-asan -j2
  ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:abort_on_error=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j2
else
  echo "The compiler cannot build with sanitizers: the sanitizer test run is skipped"
fi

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
