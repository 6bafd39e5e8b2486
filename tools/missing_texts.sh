#!/usr/bin/env bash
# Prints, as TSV for the translators, the texts the program translates that have no row in
# data/translate.txt: "French text TAB where it was met" (a window name or a source file). The
# list comes from the window test that works every window under English and under German, each
# text once; the rows that lack some of their ten translations are listed by
# tools/make_translate.py --missing.
#
# Usage: tools/missing_texts.sh [build folder]   (default: build, configured as ./test.sh does)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target app_window_tests >&2
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
run=("$build/tests/app_window_tests" --gtest_filter='WholeProgram/TranslatedTexts.EveryTranslatedTextHasItsRow/*')
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1600x1200x24" "${run[@]}")
fi
TOOLBOX_MISSING_TEXTS="$list" "${run[@]}" >/dev/null 2>&1 || true
if [ ! -s "$list" ]; then
    echo "the collecting test wrote no list (did it run?)" >&2
    exit 1
fi
grep -v '^$' "$list" | awk -F '\t' '!seen[$1]++' || true
