#!/usr/bin/env bash
# Installs what is missing, builds the editor and the command-line exporter
# (build/ui/tavix and build/cli/tavix-export) and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tavix_install_missing

cmake --preset default
cmake --build build -j"$(nproc)" --target tavix tavix-export
exec ./build/ui/tavix "$@"
