#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tavix_install_missing

cmake --preset default
cmake --build build -j"$(nproc)" --target tavix
exec ./build/ui/tavix "$@"
