#!/bin/sh
# Fuzzes every reader of outside input with libFuzzer: builds an instrumented tree with
# clang (skipped when clang is missing) and runs each fuzzer from its seed corpus.
# Usage: run-fuzzers.sh [seconds] [name ...]   (default 30 s each, every fuzzer). With
# PLINKORA_FUZZ_RUNS=N each makes exactly N runs from seed 1 instead, so a CI run is
# repeatable. Inputs that fail land in fuzz/<name>/regressions/ of the build; copy them to
# the fuzzer's regressions folder in the source tree.
set -eu
seconds=${1:-30}
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
build=${PLINKORA_FUZZ_BUILD:-$top/build-fuzz}
# Cached objects are shared between clones: paths are taken relative to the project.
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi
# rapidjson's internal stack adds offsets to its null pointer before the first
# allocation, which clang's pointer-overflow check reports on every parse: that one
# check is left out.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLINKORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
names=$(cut -d' ' -f1 "$build/fuzzers.txt")
[ $# -gt 0 ] && names="$*"
# shellcheck disable=SC2086
cmake --build "$build" --target $names -j"$(nproc)"
if [ -n "${PLINKORA_FUZZ_RUNS:-}" ]; then
  limit="-runs=$PLINKORA_FUZZ_RUNS -seed=1"
else
  limit="-max_total_time=$seconds"
fi
for name in $names; do
  line=$(grep "^$name " "$build/fuzzers.txt") || { echo "no fuzzer named $name" >&2; exit 2; }
  executable=$(echo "$line" | cut -d' ' -f2)
  corpus=$(echo "$line" | cut -d' ' -f3-)
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus" "$work/regressions"
  cp "$corpus"/* "$work/corpus/"
  echo "fuzzing $name"
  # shellcheck disable=SC2086
  "$executable" $limit -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/regressions/" "$work/corpus"
done
