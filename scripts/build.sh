#!/usr/bin/env bash
# Configures and builds into ./build. Used by the README commands.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# CMake's own CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the parallel jobs.
cmake --build "$here/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
