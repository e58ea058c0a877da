#!/bin/sh
# Each program's --help and its manual page list the same options, and the page says the
# program's version: the manual is made from the help, and this keeps it so.
#   help_and_manual_test.sh PROGRAM PAGE.1.gz
set -u
program=$1
page=$2
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
from_help=$(env -u DISPLAY "$program" --help | options)
from_page=$(gzip -dc "$page" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' | options)
if [ -z "$from_help" ]; then
    echo "FAIL no options in --help"
elif [ "$from_help" != "$from_page" ]; then
    echo "FAIL the options differ"
    echo "--help:"; echo "$from_help"
    echo "manual:"; echo "$from_page"
else
    echo "ok   the same $(echo "$from_help" | wc -l) options"
fi
version=$(env -u DISPLAY "$program" --version | head -n 1 | awk '{ print $NF }')
if gzip -dc "$page" | grep -q "$version"; then
    echo "ok   the page says version $version"
    echo "all passed"
else
    echo "FAIL the page does not say version $version"
fi
