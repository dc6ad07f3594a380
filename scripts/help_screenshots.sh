#!/usr/bin/env bash
# Makes the help pages' pictures from the real dialogs, drawn off screen: the help suite opens every
# dialog and the help window in the given language and saves each as <form>.png in
# data/help/<language file without .lng>/images, keeping those the pages show.
# Usage: scripts/help_screenshots.sh [BUILD_DIR [LANGUAGE_FILE]]   (default build/dev QL_English.lng)
#   e.g. scripts/help_screenshots.sh build/dev QL_German.lng
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
language=$(basename "${2:-QL_English.lng}")
if [[ $language != QL_*.lng ]] || { [[ $language != QL_English.lng ]] && [[ ! -f data/$language ]]; }; then
    echo "no language file data/$language" >&2
    exit 1
fi
cmake --build "$build" --target test_app
out="$PWD/data/help/${language%.lng}/images"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    ETIQORA_HELP_SHOTS="$out" ETIQORA_HELP_LANGUAGE="$language" ETIQORA_DATA_DIR="$PWD/data" \
    QT_QPA_PLATFORM=offscreen \
    "$build/tests/test_app" --gtest_filter='Help.F1InEveryDialog*' >/dev/null
# Only the pictures the pages show are kept.
for picture in "$out"/*.png; do
    grep -qF "../images/$(basename "$picture")" data/help/QL_English/html/*.htm || rm "$picture"
done
ls -l "$out"
