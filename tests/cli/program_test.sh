#!/bin/sh
# The installed-style program from outside: statuses, streams, files.
#   program_test.sh PROGRAM WORKDIR
set -u
cli=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/../support/check.sh"

out=$("$cli" calc --quantity 120 --temperature 25.0 --density 0.8500); status=$?
check "calc status" 0 "$status"
check "calc output" "$(printf 'vcf\t0.9917\nvolume15\t119.004\nresult\t101.153\ndensity_air\t0.849')" "$out"

out=$("$cli" calc --quantity=120 --temperature=25,0 --density=0,8500 --locale de_DE)
check "calc de_DE" "$(printf 'vcf\t0,9917\nvolume15\t119,004\nresult\t101,153\ndensity_air\t0,849')" "$out"

# The printed tables' rule: the published 1.0681 at -38.5 C, where the window shows 1.0682;
# temperatures from -40 C.
out=$("$cli" calc --quantity 100 --temperature -38.5 --density 0.7100 --printed | head -1)
check "calc --printed" "$(printf 'vcf\t1.0681')" "$out"
out=$("$cli" calc --quantity 100 --temperature -38.5 --density 0.7100 | head -1)
check "calc without --printed" "" "$out"
out=$("$cli" table --density 0.71:0.71:1 --temperature -40:-40:1 --printed)
check "table --printed" "$(printf 'density,-40.0\r\n0.7100,1.0700\r')" "$(echo "$out")"

# Every step of one calculation, and the same as JSON; a refused one as its message.
out=$("$cli" explain --quantity 120 --temperature 25.0 --density 0.8500 | grep '^vcf_shown')
check "explain" "vcf_shown     0.9917  vcf_text to 4 decimals, half away from 0" "$out"
out=$("$cli" explain --quantity 120 --temperature 25.0 --density 0.8500 --json |
    grep -o '"vcf_used":[^,]*')
check "explain --json" '"vcf_used":0.9917' "$out"
out=$("$cli" explain --quantity "" --temperature 25.0 --density 0.8500 --json 2>/dev/null); status=$?
check "explain refused status" 2 "$status"
check "explain refused json" '{"message":"Enter quantity of product.","title":"Enter Value","number":1}' "$out"

out=$("$cli" calc --quantity 120 --temperature 25.0 --density 1.2 2>"$work/err"); status=$?
check "refused status" 2 "$status"
check "refused message" "Check inputed value: Ente density from 0.650 to 1.075" "$(cat "$work/err")"
check "refused prints nothing" "" "$out"

# Read and write errors: a status, a message, and whatever was computed before them.
"$cli" batch /etc >/dev/null 2>"$work/err"; check "directory status" 66 $?
grep -q "cannot read /etc: Is a directory" "$work/err"; check "directory message" 0 $?
"$cli" batch <&- >/dev/null 2>"$work/err"; check "closed input status" 66 $?
printf 'quantity,temperature,density\n120,25.0,0.8500\n' | "$cli" batch >/dev/full 2>"$work/err"
check "full disk status" 74 $?
grep -q "cannot write the output: No space left on device" "$work/err"; check "full disk message" 0 $?
"$cli" --help >/dev/full 2>/dev/null; check "help to a full disk" 74 $?
"$cli" --version >/dev/full 2>/dev/null; check "version to a full disk" 74 $?
"$cli" table --density 0.65:1.075:0.0001 --temperature -18:95:0.1 >/dev/full 2>/dev/null
check "table to a full disk" 74 $?

# Argument errors name the right fault.
"$cli" calc --quantity --temperature 25 >/dev/null 2>"$work/err"; check "missing value status" 64 $?
check "missing value message" "table54b-cli: --quantity needs a value" "$(head -n 1 "$work/err")"
out=$("$cli" calc --quantity -h --temperature 25 --density 0.85 2>"$work/err"); status=$?
check "-h as a value status" 2 "$status"
check "-h as a value is a quantity" "Check inputed value: Enter quantity of product." "$(cat "$work/err")"
out=$("$cli" table --density 0.85:0.85:1 --temperature 25:25:1 --decimals 015)
check "decimals with a leading zero" "$(printf 'density,25.0\r\n0.8500,0.991671842497703\r')" "$out"
out=$("$cli" table --density 0.85:0.86:99999999999999999999 --temperature 25:25:1)
check "a step beyond the range" "$(printf 'density,25.0\r\n0.8500,0.9917\r')" "$out"
long=$(printf '%0100000d' 0)
"$cli" calc --quantity 1 --temperature 1 --density 1 --locale "$long" >/dev/null 2>"$work/err"
check "long locale status" 64 $?
check "long locale is cut" 1 "$(head -n 1 "$work/err" | awk '{ print (length($0) < 200) }')"

for name in C C.UTF-8 POSIX de_DE.UTF-8 de_DE.utf8; do
    "$cli" calc --quantity 1 --temperature 1 --density 1 --locale "$name" >/dev/null 2>&1
    check "locale $name is known" 0 $?
done
esc=$(printf 'x\033[2Jy')
"$cli" frobnicate"$esc" >/dev/null 2>"$work/err"
check "an echoed escape byte is escaped" 'table54b-cli: unknown command "frobnicatex\x1B[2Jy"' \
    "$(head -n 1 "$work/err")"
printf 'qty,temperature,density\n' >"$work/nl
name.csv"
"$cli" batch "$work/nl
name.csv" >/dev/null 2>"$work/err"
check "a file name with a line break stays on one line" 1 "$(wc -l <"$work/err" | tr -d ' ')"
grep -q 'nl\\nname.csv, line 1: the header has no column "quantity"' "$work/err"
check "the file name is escaped" 0 $?

"$cli" --version >"$work/out"; check "version" "table54b-cli 2.1.0" "$(cat "$work/out")"
"$cli" --help >"$work/out"; status=$?
check "help status" 0 "$status"
grep -q "^Usage: table54b-cli calc" "$work/out"; check "help shows usage" 0 $?

for args in "" "frobnicate" "calc --quantity 1" "calc --quantity 1 --temperature 2 --density 3 --bogus" \
        "calc --quantity" "table --density 0.85:0.86:0.01" "batch a b" \
        "table --density 0.1:0.2:0.1 --temperature 0:1:1" "calc --mass=yes --quantity 1 --temperature 1 --density 1" \
        "calc --quantity 1 --temperature 1 --density 1 --locale xx_NOWHERE"; do
    # shellcheck disable=SC2086
    "$cli" $args >/dev/null 2>"$work/err"; status=$?
    check "usage status for '$args'" 64 "$status"
    # Its one line, then where the usage is: not the whole usage after it.
    check "usage error is two lines for '$args'" 2 "$(wc -l <"$work/err" | tr -d ' ')"
    check "usage error's first line for '$args'" "table54b-cli: " "$(head -1 "$work/err" | cut -c1-14)"
    check "usage error points to --help for '$args'" "Try 'table54b-cli --help' for more information." \
        "$(sed -n 2p "$work/err")"
done

# Under a locale each number stays one field: no grouping (and so no quotes) unless asked for.
printf 'quantity,temperature,density\n1200000,"25,0","0,8500"\n' >"$work/big.csv"
check "a locale's numbers ungrouped" '1200000,"25,0","0,8500","0,9917","1190040,000","1011534,000","0,849",,' \
    "$("$cli" batch --locale de_DE "$work/big.csv" | sed -n 2p | tr -d '\r')"
check "grouped on request" '1200000,"25,0","0,8500","0,9917","1.190.040,000","1.011.534,000","0,849",,' \
    "$("$cli" batch --locale de_DE --grouping "$work/big.csv" | sed -n 2p | tr -d '\r')"
check "calc ungrouped under a locale" "$(printf 'volume15\t1190040,000')" \
    "$("$cli" calc --quantity 1200000 --temperature 25 --density 0,85 --locale de_DE | sed -n 2p)"

printf 'quantity,temperature,density\n120,25.0,0.8500\n1,2\n120,25.0,0.8500\n' >"$work/ragged.csv"
"$cli" batch "$work/ragged.csv" >"$work/out" 2>"$work/err"; status=$?
check "ragged row status at the end" 65 "$status"
check "ragged row is a row, the run goes on" 4 "$(wc -l <"$work/out" | tr -d ' ')"
check "ragged row's message and code" "$(printf '1,2,,,,,,2 fields where the header has 3,10\r')" \
    "$(sed -n 3p "$work/out")"
check "no summary unless asked or a terminal" "" "$(cat "$work/err")"
"$cli" batch --summary "$work/ragged.csv" >"$work/out" 2>"$work/err"
check "summary" "table54b-cli: $work/ragged.csv: 3 rows read, 2 computed, 0 refused, 1 malformed" \
    "$(cat "$work/err")"

if command -v script >/dev/null; then  # standard error a terminal: the summary unasked
    script -qec "'$cli' batch '$work/ragged.csv' >/dev/null" /dev/null </dev/null >"$work/tty"
    grep -q "3 rows read, 2 computed, 0 refused, 1 malformed" "$work/tty"
    check "summary on a terminal" 0 $?
fi

printf 'quantity,temperature,density\n120,25.0,0.8500\n1,"2\n' >"$work/bad.csv"
"$cli" batch "$work/bad.csv" >"$work/out" 2>"$work/err"; status=$?
check "malformed status" 65 "$status"
check "malformed keeps rows" 2 "$(wc -l <"$work/out" | tr -d ' ')"
grep -q "line 3" "$work/err"; check "malformed names its line" 0 $?

printf 'quantity,temperature,density\n120,25.0,0.8500\n' | "$cli" batch - >"$work/out"; status=$?
check "batch from standard input" 0 "$status"
check "batch row" "$(printf '120,25.0,0.8500,0.9917,119.004,101.153,0.849,,\r')" "$(sed -n 2p "$work/out")"

"$cli" batch "$work/missing.csv" 2>/dev/null; check "missing file status" 66 $?

"$cli" table --density 0.85:0.85:0.01 --temperature 25:25:1 >"$work/out"
check "table" "$(printf 'density,25.0\r\n0.8500,0.9917\r')" "$(cat "$work/out")"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
