#!/usr/bin/env bash
# Runs tests with every reference tool installed but broken, and lists each test that used one
# and still passed or skipped: a comparison must fail when its reference fails.
#   tools/break_references.sh [ctest arguments]    e.g. -L engine, or -R 'Constants|Equations'
# The build in build/ must be done. Broken here: the outside programs (a stand-in first on PATH
# that prints an error and exits with 1) and the Python modules (a stand-in first on PYTHONPATH
# that imports, then raises when used). Tests name the tool they ask for or run in the file
# TOOLBOX_REFERENCE_LOG (tests/support/reference_tool.h).
set -uo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/python"

for program in units qalc bgolly qqwing factor date bc sox soxi cs2cs GeoConvert identify node; do
    printf '#!/bin/sh\necho "%s: broken on purpose" >&2\nexit 1\n' "$program" >"$work/bin/$program"
    chmod +x "$work/bin/$program"
done
# Packages and the standard modules the scripts compare with (not those Python starts with).
for module in mpmath scipy numpy sympy periodictable convertdate stdnum tinycss2 cssutils ephem networkx \
    cmath colorsys wave json unicodedata; do
    mkdir -p "$work/python/$module"
    cat >"$work/python/$module/__init__.py" <<EOF
def __getattr__(name):
    raise RuntimeError("$module broken on purpose: " + name)
EOF
done

log="$work/used.txt"
: >"$log"
PATH="$work/bin:$PATH" PYTHONPATH="$work/python" TOOLBOX_REFERENCE_LOG="$log" \
    ctest --test-dir build -j "$(nproc)" --timeout 900 "$@" >"$work/ctest.txt" 2>&1
# "  12/340 Test  #57: Suite.Case ....   Passed    0.10 sec" (or "***Skipped", "***Failed").
passed=$(awk '/ Test +#[0-9]+: / && / Passed / { print $4 }' "$work/ctest.txt" | sort -u)
skipped=$(awk '/ Test +#[0-9]+: / && /Skipped/ { print $4 }' "$work/ctest.txt" | sort -u)
used=$(sort -u "$log")
bad=$( (comm -12 <(echo "$used") <(echo "$passed") | sed 's/$/: passed/'
        comm -12 <(echo "$used") <(echo "$skipped") | sed 's/$/: skipped/') | sort)
echo "$(echo "$used" | grep -c .) tests used a reference tool."
if [ -n "$bad" ]; then
    echo "With their references broken, these did not fail:"
    echo "$bad"
    exit 1
fi
echo "Each of them failed with its reference broken."
