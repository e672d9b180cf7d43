#!/usr/bin/env bash
# The test-source check on a made-up folder: it passes when every source is
# listed and fails, naming the one left out, when one is not.
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tests/a" "$work/tests/b"
touch "$work/tests/a/KeptTest.cpp" "$work/tests/b/Left Out Test.cpp" "$work/tests/b/helper.h"
tests="$work/tests"
printf '%s\n' "a/KeptTest.cpp" "b/Left Out Test.cpp" > "$work/all.txt"
printf '%s\n' "a/KeptTest.cpp" "b/Left Out Test.cpp.bak" > "$work/partial.txt"

bash "$check" "$tests" "$work/all.txt" > "$work/all.out" 2>&1 || {
  echo "FAIL: every source listed, yet the check failed:"; cat "$work/all.out"; exit 1; }

if bash "$check" "$tests" "$work/partial.txt" > "$work/partial.out" 2>&1; then
  echo "FAIL: a source missing from the list passed the check"; exit 1
fi
grep -qx "in no build target: b/Left Out Test.cpp" "$work/partial.out" || {
  echo "FAIL: the orphan was not named:"; cat "$work/partial.out"; exit 1; }
if grep -q "KeptTest" "$work/partial.out"; then
  echo "FAIL: a listed source was named as an orphan:"; cat "$work/partial.out"; exit 1
fi
echo "ok"
