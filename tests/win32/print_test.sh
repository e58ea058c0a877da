#!/bin/sh
# File > Print of table54b.exe under Wine onto a private CUPS scheduler (the one the Linux
# print tests use): Wine's printers are that scheduler's queues, its default is Wine's
# default printer, and the job is kept in its spool.
#   print_test.sh WINE_RUN PRINT_DRIVER PROGRAM PRIVATE_CUPS_SCRIPT WORKDIR
set -u
run=$1
driver=$2
program=$3
cups_script=$4
work=$5
. "$(dirname "$0")/../support/check.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "the private scheduler is tested as root; skipped"
    exit 77
fi
mkdir -p "$work"
dir=$(mktemp -d /tmp/table54b-wine-cups-XXXXXX)  # a short path: the socket's must be short
trap '"$cups_script" stop "$dir"; rm -rf "$dir"' EXIT
"$cups_script" start "$dir" $$ >/dev/null || { echo "FAIL the private scheduler did not start"; exit 1; }
chmod 711 "$dir" "$dir/spool"  # the filters run as lp and read the job there
export CUPS_SERVER="$dir/run/cups.sock"
wprogram="Z:$(echo "$program" | tr / '\\')"
spooled() { find "$dir/spool" -maxdepth 1 -name 'd*-001' | sort; }

before=$(spooled | wc -l)
"$run" "$driver" "$wprogram" print | tr -d '\r' >"$work/print.out"
cat "$work/print.out"
check "print: no message" "messages 0" "$(grep '^messages' "$work/print.out")"
check "print: window restored" "restored yes" "$(grep '^restored' "$work/print.out")"
i=0
while [ "$(spooled | wc -l)" -le "$before" ] && [ $i -lt 600 ]; do i=$((i + 1)); sleep 0.1; done
job=$(spooled | tail -1)
check "print: one job" "$((before + 1))" "$(spooled | wc -l)"
if [ -n "$job" ]; then
    check "print: one page" "%%Pages: 1" "$(grep -a -m1 '^%%Pages: [0-9]' "$job")"
    check "print: its title" yes "$(grep -a -q '^%%Title: TABLE 54B' "$job" && echo yes)"
    # The window's image at least 10 mm (28.3 pt) inside every edge of the A4 page.
    box=$(gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox "$job" 2>&1 | grep '^%%BoundingBox' | head -1)
    check "print: inside 10 mm margins" yes "$(echo "$box" |
        awk '{ print ($2 >= 28 && $3 >= 28 && $4 <= 595 - 28 && $5 <= 842 - 28 && $4 > $2) ? "yes" : $0 }')"
    # Dark ink on white paper: a page drawn under a scheme with a black title-bar text colour
    # must not come out black.
    gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pgmraw -r36 -sOutputFile="$work/page.pgm" "$job"
    check "print: mostly paper" yes "$(python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
pixels = data.split(b"\n", 3)[3]
dark = sum(1 for p in pixels if p < 128)
print("yes" if 0 < dark < len(pixels) // 50 else "dark pixels %d of %d" % (dark, len(pixels)))
' "$work/page.pgm")"
fi

CUPS_SERVER="$dir/run/cups.sock" cupsreject table54b-test
"$run" "$driver" "$wprogram" print | tr -d '\r' >"$work/refused.out"
cat "$work/refused.out"
check "refused: two messages" "messages 2" "$(grep '^messages' "$work/refused.out")"
check "refused: Check printer" 2 "$(grep -c '^message Priter Error: Check printer$' "$work/refused.out")"
check "refused: window restored" "restored yes" "$(grep '^restored' "$work/refused.out")"

[ $failures -eq 0 ] && echo "all passed"
