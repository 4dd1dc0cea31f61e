#!/bin/sh
# Fuzzes the stage JSON reader for a short time with libFuzzer: builds an instrumented
# tree with clang (skipped when clang is missing) and starts from the seed corpus.
# Usage: run-stage-json-fuzz.sh [seconds]   (default 30). With PLINKORA_FUZZ_RUNS=N it
# makes exactly N runs from seed 1 instead, so a CI run is repeatable. Inputs that fail
# land in fuzz/regressions/ of the build; copy them to tests/game/system/fuzz/regressions/.
set -eu
seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../../.." && pwd)
build=${PLINKORA_FUZZ_BUILD:-$top/build-fuzz}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: stage JSON fuzzing skipped"
  exit 0
fi
# rapidjson's internal stack adds offsets to its null pointer before the first
# allocation, which clang's pointer-overflow check reports on every parse: that one
# check is left out.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLINKORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target stage_json_fuzzer -j"$(nproc)"
work="$build/fuzz"
mkdir -p "$work/corpus" "$work/regressions"
cp "$here"/corpus/* "$work/corpus/"
if [ -n "${PLINKORA_FUZZ_RUNS:-}" ]; then
  limit="-runs=$PLINKORA_FUZZ_RUNS -seed=1"
else
  limit="-max_total_time=$seconds"
fi
# shellcheck disable=SC2086
"$build/tests/game/system/stage_json_fuzzer" $limit -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/regressions/" "$work/corpus"
