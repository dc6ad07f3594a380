#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the label designer; arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DETIQORA_TESTS=OFF -DETIQORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target etiqora etiqora-cli
exec "$build/src/app/etiqora" "$@"
