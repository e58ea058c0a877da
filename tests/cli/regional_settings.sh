#!/bin/sh
# table54b-cli.exe under Wine with the regional settings of a German Windows (the decimal
# separator ",", the thousands "."): numbers are read and written with "," without
# --locale, never grouped; --locale C gives "." again. The settings are put back afterwards.
#   regional_settings.sh WINE_RUN PROGRAM
set -u
run=$1
cli=$2
. "$(dirname "$0")/../support/check.sh"
key='HKCU\Control Panel\International'
restore() {
    "$run" reg delete "$key" /v sDecimal /f >/dev/null 2>&1
    "$run" reg delete "$key" /v sThousand /f >/dev/null 2>&1
}
trap restore EXIT
"$run" reg add "$key" /v sDecimal /t REG_SZ /d , /f >/dev/null 2>&1
"$run" reg add "$key" /v sThousand /t REG_SZ /d . /f >/dev/null 2>&1

out=$("$run" "$cli" calc --quantity 120 --temperature 25,0 --density 0,8500 2>&1 | tr -d '\r')
check "German: calc with commas" "$(printf 'vcf\t0,9917\nvolume15\t119,004\nresult\t101,153\ndensity_air\t0,849')" "$out"
out=$("$run" "$cli" calc --quantity 1234567 --temperature 25,0 --density 0,8500 2>&1 | tr -d '\r')
check "German: not grouped" "$(printf 'volume15\t1224320,094')" "$(echo "$out" | grep volume15)"
out=$("$run" "$cli" calc --quantity 120 --temperature 25.0 --density 0.8500 2>&1 | tr -d '\r')
check "German: a point is refused" "Check inputed value: Ente density from 0.650 to 1.075" "$out"
out=$("$run" "$cli" calc --quantity 120 --temperature 25.0 --density 0.8500 --locale C 2>&1 | tr -d '\r')
check "German: --locale C" "$(printf 'vcf\t0.9917\nvolume15\t119.004\nresult\t101.153\ndensity_air\t0.849')" "$out"

[ $failures -eq 0 ] && echo "all passed"
