#!/usr/bin/env bash
# Builds the pattern-file reader's fuzz target with clang (libFuzzer, ASan,
# UBSan) and runs it for a bounded time; any finding fails.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVIX_BUILD_UI=OFF -DTAVIX_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target pattern_reader_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
set +e
./build-fuzz/fuzz/pattern_reader_fuzzer -max_total_time="$seconds" -max_len=70000 \
  -print_final_stats=1 -artifact_prefix="build-fuzz/" "$work" > "$work/fuzz.log" 2>&1
status=$?
set -e
grep -vE "^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)" "$work/fuzz.log" | tail -n 40
if [ "$status" -ne 0 ]; then
  echo "fuzzing found a fault (exit $status)" >&2
  exit 1
fi
