#!/bin/sh
# table54b-cli.exe under Wine and table54b-cli on Linux give the same bytes for the same
# runs: calc, batch (with error rows, a locale, CRs and quotes), table, and the 2004
# edition's explain, tables, batch and compare.
#   same_bytes.sh WINE_RUN WINDOWS_CLI LINUX_CLI WORKDIR
set -u
run=$1
windows=$2
linux=$3
work=$4
if [ ! -x "$linux" ]; then
    echo "FAIL: no Linux build at $linux (build the default preset first)"
    exit 1
fi
rm -rf "$work" && mkdir -p "$work"
failures=0

# Rows of every kind: plain, mass, air, grouped, refused, malformed, quoted with CR and LF.
{
    printf 'quantity,temperature,density,mode,basis,correction\n'
    i=0
    while [ $i -lt 400 ]; do
        t=$(( (i * 7) % 1131 - 180 ))
        d=$(( 6500 + (i * 13) % 4251 ))
        printf '%d.%d,%d.%d,%d.%04d,,,\n' $((i * 37)) $((i % 10)) $((t / 10)) $(( (t < 0 ? -t : t) % 10 )) \
            $((d / 10000)) $((d % 10000))
        i=$((i + 1))
    done
    printf '100,25.0,0.8500,mass,,\n120,25.0,0.8500,,air,0.00085\n1234567.891,15,0.8000,,,\n'
    printf 'abc,25.0,0.8500,,,\n120,99,0.8500,,,\n120,25.0,1.2,,,\n,25.0,0.85,,,\n'
    printf '"12\r0",25.0,0.8500,,,\n"1,5",25.0,0.8500,,,\n'
} >"$work/rows.csv"

compare() {  # compare NAME ARGS...: both programs, same arguments, same input
    name=$1
    shift
    "$run" "$windows" "$@" <"$work/rows.csv" >"$work/$name.windows" 2>"$work/$name.windows.err"
    ws=$?
    "$linux" "$@" <"$work/rows.csv" >"$work/$name.linux" 2>"$work/$name.linux.err"
    ls=$?
    if [ $ws -ne $ls ]; then
        echo "FAIL $name: status $ws on Windows, $ls on Linux"
        failures=$((failures + 1))
    elif ! cmp -s "$work/$name.windows" "$work/$name.linux"; then
        echo "FAIL $name: the output differs"
        cmp "$work/$name.windows" "$work/$name.linux" | head -3
        failures=$((failures + 1))
    elif ! cmp -s "$work/$name.windows.err" "$work/$name.linux.err"; then
        echo "FAIL $name: the messages differ"
        diff "$work/$name.windows.err" "$work/$name.linux.err" | head -5
        failures=$((failures + 1))
    else
        echo "ok   $name ($(wc -c <"$work/$name.linux") bytes)"
    fi
}

compare calc calc --quantity 120 --temperature 25.0 --density 0.8500
compare calc_de calc --quantity 1234,5 --temperature 25,0 --density 0,8500 --locale de_DE
compare calc_refused calc --quantity 120 --temperature 25.0 --density 1.2
compare batch batch
compare batch_one_job batch --jobs 1
compare batch_three_jobs batch --jobs 3
compare batch_de batch --locale de_DE
compare table table --density 0.65:1.075:0.025 --temperature -18:95:0.5
compare table_de table --density 0.8:0.9:0.01 --temperature 10:20:1 --locale de_DE
# The 2004 edition: every step of an iteration, tables of each kind, the batch's rows.
compare explain_2004 explain --edition 2004 --commodity B --rho-observed 803.141 \
    --observed-temperature 25.3 --observed-pressure 267 --volume 9998.7 --json
compare explain_2004_metric explain --edition 2004 --commodity D --rho-observed 1204.6 \
    --observed-temperature -49.97 --unit C --observed-pressure 31.1 --pressure-unit bar --base 15
compare table_2004_53 table --edition 2004 --table 53B --density 610:1160:10 --temperature -50:150:2.5
compare table_2004_6c table --edition 2004 --table 6C --alpha 0.00023:0.00093:0.00005 --temperature -58:302:4
compare table_2004_5d table --edition 2004 --table 5D --api -10:40:2.5 --temperature 0:300:10
compare batch_2004 batch --edition 2004 --commodity A
compare compare compare --quantity 1000 --temperature 41.25 --density 0.9253
# Every double of the 2004 procedure over a grid of commodities, bases, density forms,
# temperatures and pressures (the C libraries' own exp differ in the last bit).
compare explain_2004_b20_to15 explain --edition 2004 --commodity B --rho20 850 --temperature 60 \
    --unit C --base 15 --json
n=0
for commodity in A B C D; do
    alpha=""
    [ "$commodity" = C ] && alpha="--alpha60 0.000612"
    for base in 60 15 20; do
        for t in -31.7 12.25 47.9 88.05; do
            for p in 0 412.5; do
                for form in rho60 rho15 rho-observed; do
                    n=$((n + 1))
                    [ $((n % 3)) -eq 0 ] || continue  # a third of the grid, every form in turn
                    extra=""
                    [ "$form" = rho-observed ] && extra="--observed-temperature 21.4"
                    compare "grid_${commodity}_${base}_${t}_${p}_${form}" explain --edition 2004 \
                        --commodity $commodity $alpha --$form 853.77 $extra --temperature $t \
                        --pressure $p --base $base --unit C --volume 1000 --json
                done
            done
        done
    done
done

[ $failures -eq 0 ] && echo "all passed"
