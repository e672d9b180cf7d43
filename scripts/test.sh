#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first a
# plain build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the readers' fuzzers for a
# bounded time. Any failure or sanitizer finding stops with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tavix_install_missing

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# No test takes more than seconds; one that hangs (a pipe that never
# opens, a child that never ends) fails after this rather than holding up
# the run.
timeout=300

echo "== plain build and tests"
cmake --preset default
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --timeout "$timeout" -j"$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/fontconfig.supp:print_suppressions=0"
cmake --preset sanitize
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure --timeout "$timeout" -j"$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== fuzzing the readers"
bash scripts/fuzz.sh "${TAVIX_FUZZ_SECONDS:-30}"
