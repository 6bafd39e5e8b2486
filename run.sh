#!/usr/bin/env bash
# Installs what building and running need when it is missing, builds, and starts the toolbox.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --run
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOOLBOX_TESTS=OFF >/dev/null
cmake --build build-release --target toolbox copy_data
exec ./build-release/toolbox "$@"
