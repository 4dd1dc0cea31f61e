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
  # Leaks are checked at every test's exit; only what third-party libraries leak is
  # suppressed (tests/lsan.supp). The runtime's __tls_get_addr hook takes a dynamic TLS
  # block that happens to start 16 bytes into a page for an old glibc layout and hands the
  # leak checker a bogus range, which kills its tracer ("Tracer caught signal 11"); with
  # the hook off, what dynamic TLS holds is still reached through glibc's thread data.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

tools/install-deps.sh

jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$jobs"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 600
