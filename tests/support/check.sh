# The checks of the shell tests, sourced by each: `check NAME EXPECTED ACTUAL` prints
# "ok" or "FAIL" with both values and counts the failures in $failures.
failures=0
check() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    else
        printf 'ok   %s\n' "$1"
    fi
}
