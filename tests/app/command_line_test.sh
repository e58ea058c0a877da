#!/bin/sh
# The calculator's command line, as a table: for each, the status, the output, the messages,
# and that no window opened (the program ended by itself: a window would keep it running
# until the time limit).
#   command_line_test.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0

# NAME @ ENVIRONMENT @ ARGUMENTS @ STATUS @ FIRST LINE OF STDOUT @ FIRST LINE OF STDERR
while IFS='@' read -r name environment arguments status out err; do
    [ -z "$name" ] && continue
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
        timeout 60 "$program" $arguments >"$work/out" 2>"$work/err" </dev/null
    got=$?
    got_out=$(head -n 1 "$work/out")
    got_err=$(head -n 1 "$work/err")
    if [ "$got" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        printf 'FAIL %s\n  status %s, expected %s\n  out: %s\n  expected: %s\n  err: %s\n  expected: %s\n' \
            "$name" "$got" "$status" "$got_out" "$out" "$got_err" "$err"
        failures=$((failures + 1))
    else
        printf 'ok   %s\n' "$name"
    fi
done <<'TABLE'
help@QT_QPA_PLATFORM=offscreen@--help@0@usage: table54b [--help | --version] [Qt options]@
short_help@QT_QPA_PLATFORM=offscreen@-h@0@usage: table54b [--help | --version] [Qt options]@
help_without_display@@--help@0@usage: table54b [--help | --version] [Qt options]@
version@QT_QPA_PLATFORM=offscreen@--version@0@table54b 2.1.0@
version_without_display@@--version@0@table54b 2.1.0@
unknown_option@QT_QPA_PLATFORM=offscreen@--frobnicate@64@@table54b: unknown option "--frobnicate"
no_display@@@1@@table54b: cannot open a display: set DISPLAY, or run it under xvfb-run
display_nobody_serves@DISPLAY=:97@-style Fusion@1@@table54b: cannot open a display: set DISPLAY, or run it under xvfb-run
TABLE

# Nothing more than the one line where there is no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" >/dev/null 2>"$work/err"
lines=$(wc -l <"$work/err")
if [ "$lines" -ne 1 ]; then
    printf 'FAIL no_display says one line, not %s:\n' "$lines"
    cat "$work/err"
    failures=$((failures + 1))
else
    echo "ok   no_display says one line"
fi
# --help and --version fail when their text cannot be written.
for arg in --help --version; do
    env -u DISPLAY timeout 60 "$program" $arg >/dev/full 2>/dev/null
    got=$?
    if [ "$got" -eq 0 ]; then
        echo "FAIL $arg to a full disk reported success"
        failures=$((failures + 1))
    else
        echo "ok   $arg to a full disk fails ($got)"
    fi
done

[ $failures -eq 0 ] && echo "all passed"
