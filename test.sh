#!/usr/bin/env bash
# Installs what is missing (the program's packages and the test tools), builds, and runs the
# whole test suite through CTest. Arguments go to ctest: ./test.sh -L engine runs the quick ones.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --test
# The Check build type compiles quickly; ./run.sh builds the optimised program in build-release.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Check
cmake --build build
jobs=$(nproc 2>/dev/null || echo 2)

# One Xvfb display per parallel job: each window test takes a display of its own, so window
# tests run side by side without sharing focus or clipboard.
work=$(mktemp -d)
servers=()
cleanup() {
    [ ${#servers[@]} -eq 0 ] || kill "${servers[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
for i in $(seq "$jobs"); do
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display$i" >/dev/null 2>&1 &
    servers+=($!)
done
displays=()
for i in $(seq "$jobs"); do
    # The server writes its display number once it accepts clients.
    until grep -q . "$work/display$i" 2>/dev/null; do
        kill -0 "${servers[$((i - 1))]}" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    displays+=(":$(head -n1 "$work/display$i")")
done
# Each window test takes a display of this pool that no other test holds.
export TOOLBOX_TEST_DISPLAYS="${displays[*]}"

# A test that hangs ends after a quarter of an hour (the slowest take about a minute).
status=0
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 900 "$@" || status=$?

# Comparisons skip when their reference tool is absent (their reason starts with the marker
# below). Under CI (CI=true), or with TOOLBOX_REQUIRE_REFERENCES=1, such a skip fails the run:
# scripts/install-deps.sh installs every reference, so one is missing from it.
absent=$(awk '/^[0-9]+\/[0-9]+ Test(ing)?: / { test = $NF }
              /reference tool absent:/ { sub(/.*reference tool absent: */, ""); print "  " test ": " $0 }' \
             build/Testing/Temporary/LastTest.log 2>/dev/null | sort -u)
if [ -n "$absent" ]; then
    echo
    echo "Tests skipped for want of a reference tool (scripts/install-deps.sh installs them):"
    echo "$absent"
    if [ "${CI:-}" = true ] || [ -n "${TOOLBOX_REQUIRE_REFERENCES:-}" ]; then
        echo "A reference tool is missing: failing the run."
        [ "$status" -ne 0 ] || status=1
    fi
fi
exit "$status"
