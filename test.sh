#!/usr/bin/env bash
# Builds the project and runs every test. --sanitize builds and runs under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"

# Cached objects are shared between clones: paths are taken relative to the project.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DPLINKORA_SANITIZE=ON -DPLINKORA_BENCH=OFF)
  # Leak checking stays off: the leak checker's tracer crashes at the exit of a test
  # process whose threads are still ending. With detect_leaks=1 only what third-party
  # libraries leak is suppressed (tests/lsan.supp).
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

tools/install-deps.sh

jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$jobs"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 600
