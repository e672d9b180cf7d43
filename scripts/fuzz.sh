#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for a bounded time from its seed corpus; any finding fails.
# - pattern_reader_fuzzer: the pattern-file reader (fuzz/corpus);
# - picture_fuzzer: Qt's picture readers and the conversion to dots
#   (fuzz/picture-corpus: each seed is a threshold byte, a mode byte and a
#   picture), run with no display.
# Usage: scripts/fuzz.sh [SECONDS] [PICTURE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
picture_seconds="${2:-30}"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVIX_BUILD_UI=OFF -DTAVIX_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target pattern_reader_fuzzer picture_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run_fuzzer NAME CORPUS SECONDS [LIBFUZZER OPTIONS...]
run_fuzzer() {
  local name="$1" corpus="$2" time="$3"
  shift 3
  mkdir -p "$work/$name"
  cp "$corpus"/* "$work/$name/"
  set +e
  "./build-fuzz/fuzz/$name" -max_total_time="$time" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$name-" "$@" "$work/$name" > "$work/$name.log" 2>&1
  local status=$?
  set -e
  echo "== $name"
  grep -vE "^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)" "$work/$name.log" | tail -n 40
  if [ "$status" -ne 0 ]; then
    echo "fuzzing $name found a fault (exit $status)" >&2
    exit 1
  fi
}

run_fuzzer pattern_reader_fuzzer fuzz/corpus "$seconds" -max_len=70000
# Small inputs keep each run short; a header can still declare any size.
(unset DISPLAY WAYLAND_DISPLAY; export QT_QPA_PLATFORM=offscreen
 run_fuzzer picture_fuzzer fuzz/picture-corpus "$picture_seconds" -max_len=4096)
