#!/usr/bin/env bash
# Writes data/pi.txt: 10,000 decimals of pi computed with bc (Machin's formula,
# 16·atan(1/5) − 4·atan(1/239), ten guard digits), 100 decimals a line in groups of ten.
#
# Usage: tools/make_pi.sh [output file]
set -euo pipefail

out="${1:-$(dirname "$0")/../data/pi.txt}"
decimals=10000

digits=$(echo "scale=$((decimals + 10)); 16*a(1/5) - 4*a(1/239)" | BC_LINE_LENGTH=0 bc -l)
case "$digits" in
    3.*) ;;
    *) echo "bc gave no pi" >&2; exit 1 ;;
esac
decimals_text=${digits:2:$decimals}

tmp="$out.tmp"
{
    printf 'Pi = 3.\r\n'
    for ((line = 0; line < decimals; line += 100)); do
        row=${decimals_text:$line:100}
        printf '%s\r\n' "$(echo "$row" | sed 's/.\{10\}/& /g; s/ $//')"
    done
} > "$tmp"
mv "$tmp" "$out"
