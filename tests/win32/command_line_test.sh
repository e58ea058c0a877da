#!/bin/sh
# table54b.exe --help and --version answer without a window, on the output they are given.
#   command_line_test.sh WINE_RUN PROGRAM WORKDIR
set -u
run=$1
program=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/../support/check.sh"

timeout 120 sh "$run" "$program" --version >"$work/out" 2>/dev/null; status=$?
check "--version status" 0 "$status"
check "--version" "table54b 2.1.0" "$(tr -d '\r' <"$work/out")"
timeout 120 sh "$run" "$program" --help >"$work/out" 2>/dev/null; status=$?
check "--help status" 0 "$status"
check "--help usage first" "usage: table54b [--help | --version]" "$(head -n 1 "$work/out" | tr -d '\r')"
grep -q "print the version and exit" "$work/out"; check "--help says what it does" 0 $?
check "--help lines end in CRLF" "$(grep -c . "$work/out")" "$(grep -c "$(printf '\r')$" "$work/out")"
timeout 120 sh "$run" "$program" --frobnicate >"$work/out" 2>/dev/null; status=$?
check "an unknown option's status" 64 "$status"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
