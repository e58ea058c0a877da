#!/bin/sh
# The installed-style program from outside: statuses, streams, files.
#   program_test.sh PROGRAM WORKDIR
set -u
cli=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    else
        printf 'ok   %s\n' "$1"
    fi
}

out=$("$cli" calc --quantity 120 --temperature 25.0 --density 0.8500); status=$?
check "calc status" 0 "$status"
check "calc output" "$(printf 'vcf\t0.9917\nvolume15\t119.004\nresult\t101.153\ndensity_air\t0.849')" "$out"

out=$("$cli" calc --quantity=120 --temperature=25,0 --density=0,8500 --locale de_DE)
check "calc de_DE" "$(printf 'vcf\t0,9917\nvolume15\t119,004\nresult\t101,153\ndensity_air\t0,849')" "$out"

out=$("$cli" calc --quantity 120 --temperature 25.0 --density 1.2 2>"$work/err"); status=$?
check "refused status" 2 "$status"
check "refused message" "Check inputed value: Ente density from 0.650 to 1.075" "$(cat "$work/err")"
check "refused labels" "$(printf 'vcf\t\nvolume15\t\nresult\t\ndensity_air\t1.199')" "$out"

"$cli" --version >"$work/out"; check "version" "table54b-cli 2.1.0" "$(cat "$work/out")"
"$cli" --help >"$work/out"; status=$?
check "help status" 0 "$status"
grep -q "usage: table54b-cli calc" "$work/out"; check "help shows usage" 0 $?

for args in "" "frobnicate" "calc --quantity 1" "calc --quantity 1 --temperature 2 --density 3 --bogus" \
        "calc --quantity" "table --density 0.85:0.86:0.01" "batch a b" \
        "table --density 0.1:0.2:0.1 --temperature 0:1:1" "calc --mass=yes --quantity 1 --temperature 1 --density 1" \
        "calc --quantity 1 --temperature 1 --density 1 --locale xx_NOWHERE"; do
    # shellcheck disable=SC2086
    "$cli" $args >/dev/null 2>"$work/err"; status=$?
    check "usage status for '$args'" 64 "$status"
    grep -q "^usage:" "$work/err"; check "usage line for '$args'" 0 $?
done

printf 'quantity,temperature,density\n120,25.0,0.8500\n1,2\n' >"$work/bad.csv"
"$cli" batch "$work/bad.csv" >"$work/out" 2>"$work/err"; status=$?
check "malformed status" 65 "$status"
check "malformed keeps rows" 2 "$(wc -l <"$work/out" | tr -d ' ')"
grep -q "line 3" "$work/err"; check "malformed names its line" 0 $?

printf 'quantity,temperature,density\n120,25.0,0.8500\n' | "$cli" batch - >"$work/out"; status=$?
check "batch from standard input" 0 "$status"
check "batch row" "$(printf '120,25.0,0.8500,0.9917,119.004,101.153,0.849,\r')" "$(sed -n 2p "$work/out")"

"$cli" batch "$work/missing.csv" 2>/dev/null; check "missing file status" 66 $?

"$cli" table --density 0.85:0.85:0.01 --temperature 25:25:1 >"$work/out"
check "table" "$(printf 'density,25.0\r\n0.8500,0.9917\r')" "$(cat "$work/out")"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
