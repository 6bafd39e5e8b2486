#!/usr/bin/env bash
# Runs tests with their reference tools installed but broken, and lists each test that ran one
# and still passed, or asked for one and skipped: a comparison must fail when its reference does.
#   tools/break_references.sh [ctest arguments]    e.g. -L engine, or -R 'Constants|Equations'
# The build in build/ must be done; window tests need a display (run it under xvfb-run -a).
# First run: the outside programs are stand-ins first on PATH that print an error and exit with
# 1, and the Python modules stand-ins first on PYTHONPATH that import, then raise when used.
# Second run, for the tests that passed the first (scripts of Python's built-in modules alone):
# the Python interpreter itself is a stand-in that fails (TOOLBOX_PYTHON).
# Tests write what they asked for and ran to TOOLBOX_REFERENCE_LOG (tests/support/reference_tool.h).
# Tests that only read a reference's files (golly's patterns, an npm package's data) break
# nothing here: they are listed apart.
set -uo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/python"

fake() {  # fake FILE NAME: a program that fails
    printf '#!/bin/sh\necho "%s: broken on purpose" >&2\nexit 1\n' "$2" >"$1"
    chmod +x "$1"
}
for program in units qalc bgolly qqwing factor date bc tr sox soxi cs2cs GeoConvert identify node; do
    fake "$work/bin/$program" "$program"
done
fake "$work/python3" python3
# Packages and the standard modules the scripts use (none of those Python starts with).
for module in mpmath scipy numpy sympy periodictable convertdate stdnum tinycss2 cssutils ephem networkx \
    colorsys wave json; do
    mkdir -p "$work/python/$module"
    cat >"$work/python/$module/__init__.py" <<EOF
def __getattr__(name):
    raise RuntimeError("$module broken on purpose: " + name)
EOF
done

# "  12/340 Test  #57: Suite.Case ....   Passed    0.10 sec" (or "***Skipped", "***Failed").
results() { awk -v want="$2" '/ Test +#[0-9]+: / && $0 ~ want { print $4 }' "$1" | sort -u; }

log="$work/used.txt"
: >"$log"
PATH="$work/bin:$PATH" PYTHONPATH="$work/python" TOOLBOX_REFERENCE_LOG="$log" \
    ctest --test-dir build -j "$(nproc)" --timeout 900 "$@" >"$work/first.txt" 2>&1
ran=$(awk -F'\t' '$1 == "runs" { print $2 }' "$log" | sort -u)
asked=$(awk -F'\t' '{ print $2 }' "$log" | sort -u)
passed=$(comm -12 <(echo "$ran") <(results "$work/first.txt" ' Passed '))
skipped=$(comm -12 <(echo "$asked") <(results "$work/first.txt" 'Skipped'))

still=""
if [ -n "$passed" ]; then
    regex="^($(echo "$passed" | sed 's/[][().*+?^$|\\]/\\&/g' | paste -sd'|'))\$"
    PATH="$work/bin:$PATH" TOOLBOX_PYTHON="$work/python3" \
        ctest --test-dir build -j "$(nproc)" --timeout 900 -R "$regex" >"$work/second.txt" 2>&1
    still=$(comm -12 <(echo "$passed") <(results "$work/second.txt" ' Passed '))
fi
filesOnly=$(comm -23 <(echo "$asked") <(echo "$ran") | comm -23 - <(echo "$skipped"))

echo "$(echo "$ran" | grep -c .) tests ran a reference tool."
[ -z "$filesOnly" ] || { echo "Read a reference's files only (not broken here):"; echo "$filesOnly" | sed 's/^/  /'; }
bad=$( (echo "$still" | grep . | sed 's/$/: passed/'; echo "$skipped" | grep . | sed 's/$/: skipped/') | sort)
if [ -n "$bad" ]; then
    echo "With their references broken, these did not fail:"
    echo "$bad" | sed 's/^/  /'
    exit 1
fi
echo "Each of them failed with its reference broken."
