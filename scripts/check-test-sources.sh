#!/usr/bin/env bash
# Fails, naming each one, when a C++ source under the tests folder is not
# in the list of sources that the build's targets compile.
# Usage: check-test-sources.sh TESTS_FOLDER LIST_FILE
set -euo pipefail
tests_folder="$(cd "$1" && pwd)"
list_file="$2"

orphans=0
while IFS= read -r -d '' source; do
  if ! grep -qxF -- "$source" "$list_file"; then
    echo "in no build target: ${source#"$tests_folder"/}"
    orphans=$((orphans + 1))
  fi
done < <(find "$tests_folder" -name '*.cpp' -type f -print0 | sort -z)

if [ "$orphans" -ne 0 ]; then
  echo "$orphans test source(s) are built by no target; add them to a CMakeLists.txt" >&2
  exit 1
fi
