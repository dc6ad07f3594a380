#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one: scripts/fuzz.sh NAME [SECONDS]
# (NAME is a file stem in fuzz/, e.g. label_file_fuzz). Findings land in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: scripts/fuzz.sh NAME [SECONDS]}
seconds=${2:-60}
source scripts/packages.sh
install_missing_packages clang libclang-rt-14-dev
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER=clang -DETIQORA_FUZZ=ON -DETIQORA_GUI=OFF -DETIQORA_TESTS=OFF -DETIQORA_BENCH=OFF >/dev/null
cmake --build "$build" --target "$name"
mkdir -p "$build/findings" "$build/corpus/$name"
"$build/fuzz/$name" -max_total_time="$seconds" -artifact_prefix="$build/findings/" "$build/corpus/$name"
