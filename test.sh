#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The Check build type compiles quickly; ./run.sh builds the optimised program in build-release.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Check
cmake --build build
jobs=$(nproc 2>/dev/null || echo 2)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir build --output-on-failure -j "$jobs" "$@"
else
    exec ctest --test-dir build --output-on-failure -j "$jobs" "$@"
fi
