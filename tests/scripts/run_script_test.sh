#!/usr/bin/env bash
# The run command builds both programs and starts the editor with the
# given file. Run on a copy of the scripts with stand-ins for cmake,
# dpkg-query and the editor, which record how they were called.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts" "$work/bin"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/deps.sh" "$work/repo/scripts/"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
printf 'install ok installed'
STUB
cat > "$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >> "$TAVIX_STUB_LOG"
mkdir -p build/ui
printf '#!/bin/sh\necho "tavix $*" >> "$TAVIX_STUB_LOG"\n' > build/ui/tavix
chmod +x build/ui/tavix
STUB
chmod +x "$work/bin/dpkg-query" "$work/bin/cmake"

export TAVIX_STUB_LOG="$work/log"
PATH="$work/bin:$PATH" bash "$work/repo/scripts/run.sh" pattern.led

fail() { echo "FAIL: $1"; cat "$TAVIX_STUB_LOG"; exit 1; }
grep -q "^cmake --preset default" "$TAVIX_STUB_LOG" || fail "not configured"
build_line="$(grep "^cmake --build build" "$TAVIX_STUB_LOG")" || fail "not built"
targets=" ${build_line#*--target } "
[[ "$targets" == *" tavix "* ]] || fail "the editor is not built"
[[ "$targets" == *" tavix-export "* ]] || fail "tavix-export is not built"
[ "$(tail -n 1 "$TAVIX_STUB_LOG")" = "tavix pattern.led" ] || fail "the editor was not started with the file"
grep -q 'build/cli/tavix-export' "$source_dir/README.md" || fail "the README does not say where tavix-export is"
echo "ok"
