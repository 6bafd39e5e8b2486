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

# A skipped test fails the run under CI (CI=true), or with TOOLBOX_REQUIRE_REFERENCES=1, unless
# its reason matches a pattern below (extended regular expressions, matched against the first
# line of the reason). Here every reference tool is installed (scripts/install-deps.sh) and the
# displays are our own, so a skip means that what a test checks with is gone: a reference tool
# ("reference tool absent: ..."), or GL ("no GL display", which would hide every 3-D window
# test). Each entry says why that skip is harmless on a CI machine; none is so far.
allowed_skips=(
)

# A test that hangs ends after a quarter of an hour (the slowest take about a minute).
status=0
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 900 --output-junit "$work/results.xml" "$@" ||
    status=$?

# Each skipped test and its reason (GoogleTest writes "file:line: Skipped" then the reason),
# read from CTest's own record of the run.
skips=$(awk '
    function plain(s) {
        gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
        gsub(/&amp;/, "\\&", s); return s
    }
    /<testcase / { name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
                   skipped = 0; reason = ""; why = ""; take = 0 }
    /<skipped message="/ { skipped = 1; why = $0; sub(/.*<skipped message="/, "", why); sub(/".*/, "", why) }
    { line = $0; sub(/.*<system-out>/, "", line); sub(/<\/system-out>.*/, "", line) }
    take { reason = line; take = 0 }
    line ~ /: Skipped$/ && reason == "" { take = 1 }
    /<\/testcase>/ && skipped { print plain(name) "\t" plain(reason != "" ? reason : why) }
' "$work/results.xml" 2>/dev/null | sort -u || true)
if [ -n "$skips" ]; then
    echo
    echo "Skipped tests:"
    printf '%s\n' "$skips" | sed 's/\t/: /; s/^/  /'
    ! grep -q "reference tool absent:" <<<"$skips" ||
        echo "(scripts/install-deps.sh installs every reference tool.)"
    if [ "${CI:-}" = true ] || [ -n "${TOOLBOX_REQUIRE_REFERENCES:-}" ]; then
        refused=""
        while IFS=$'\t' read -r test reason; do
            allowed=false
            for pattern in "${allowed_skips[@]}"; do
                [[ $reason =~ $pattern ]] && allowed=true
            done
            $allowed || refused+="  $test: $reason"$'\n'
        done <<<"$skips"
        if [ -n "$refused" ]; then
            if [ "$(printf '%s' "$refused" | grep -c .)" -eq "$(printf '%s\n' "$skips" | grep -c .)" ]; then
                echo "test.sh allows none of these skips under CI: failing the run."
            else
                echo "test.sh does not allow these skips under CI: failing the run."
                printf '%s' "$refused"
            fi
            [ "$status" -ne 0 ] || status=1
        fi
    fi
fi
exit "$status"
