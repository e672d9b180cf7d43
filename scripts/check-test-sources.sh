#!/usr/bin/env bash
# Fails, naming each one, when a C++ source under the tests folder is not
# in the list of sources that the build's targets compile.
# Usage: check-test-sources.sh TESTS_FOLDER LIST_FILE
# The list holds one path a line, relative to TESTS_FOLDER.
set -euo pipefail
list_file="$(realpath "$2")"
cd "$1"

orphans=0
while IFS= read -r -d '' source; do
  source="${source#./}"
  if ! grep -qxF -- "$source" "$list_file"; then
    echo "in no build target: $source"
    orphans=$((orphans + 1))
  fi
done < <(find . -name '*.cpp' -type f -print0 | sort -z)

if [ "$orphans" -ne 0 ]; then
  echo "$orphans test source(s) are built by no target; add them to a CMakeLists.txt" >&2
  exit 1
fi
