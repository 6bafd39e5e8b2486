#!/usr/bin/env bash
# Installs what is missing, builds, and starts the toolbox.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target toolbox copy_data
exec ./build-release/toolbox "$@"
