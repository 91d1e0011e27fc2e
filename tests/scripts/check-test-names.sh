#!/usr/bin/env bash
# Fails when a test's name does not read as words: a test parameter that GoogleTest prints as raw
# bytes ("72-byte object <30-EF ...>") makes the name hundreds of characters long, and ctest pads
# every line of its report to the longest name.
#
#   check-test-names.sh CTEST BUILD_DIR
set -euo pipefail
if [ "$#" -ne 2 ]; then
    echo "usage: check-test-names.sh CTEST BUILD_DIR" >&2
    exit 2
fi
longest=160
names=$("$1" --test-dir "$2" -N | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -z "$names" ]; then
    echo "check-test-names.sh: ctest lists no tests in $2" >&2
    exit 1
fi
bad=$(printf '%s\n' "$names" | awk -v longest="$longest" '/-byte object/ || length($0) > longest')
if [ -n "$bad" ]; then
    echo "test names that do not read as words (raw bytes, or longer than $longest characters):"
    printf '%s\n' "$bad" | cut -c1-200
    exit 1
fi
echo "$(printf '%s\n' "$names" | wc -l) test names, none with raw bytes"
