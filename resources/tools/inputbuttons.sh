#!/usr/bin/env bash
# Builds and runs inputbuttons.cpp: redraws Resource/input/*.png and
# resources/inputtab.qrc with the fetched Noto Sans Bold (scripts/setup.sh).
#     bash resources/tools/inputbuttons.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -fPIC -O1 "$here/inputbuttons.cpp" -o "$tmp/inputbuttons" $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$tmp/inputbuttons" "$root/resources" "$root/.cache/fonts/NotoSans-Bold.ttf"
