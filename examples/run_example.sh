#!/usr/bin/env bash
# Runs an example with an input and compares its output, byte for byte, with
# the expected text. Usage: run_example.sh <expected output> <input or -> <program> [arguments...]
set -eu
expected=$1
input=$2
shift 2
[ "$input" != - ] || input=/dev/null
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$@" <"$input" >"$actual"
diff -u "$expected" "$actual"
