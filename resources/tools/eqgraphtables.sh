#!/usr/bin/env bash
# Builds and runs eqgraphtables.cpp: rewrites qml/EqGraphTables.js, the
# response shapes of the output-EQ graph.
#     bash resources/tools/eqgraphtables.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra "$here/eqgraphtables.cpp" -o "$tmp/eqgraphtables"
"$tmp/eqgraphtables" "$root/qml/EqGraphTables.js"
