#!/usr/bin/env bash
# End-to-end check of the demonstration program, run as a separate process.
# Usage: demo_test.sh <picture_demo> <expected transcript>
set -u
demo=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The expected transcript, looked at on its own: 109 lines, real blanks, and
# the two descriptions 228 and 399 characters long on lines 38 and 92.
[ "$(wc -l <"$expected")" -eq 109 ] || fail "transcript file does not have 109 lines"
[ "$(sed -n 38p "$expected" | tr -d '\n' | wc -c)" -eq 228 ] || fail "line 38 is not 228 characters"
[ "$(sed -n 92p "$expected" | tr -d '\n' | wc -c)" -eq 399 ] || fail "line 92 is not 399 characters"
! grep -q $'\xc2\xb7' "$expected" || fail "transcript file holds middle dots instead of blanks"
[ "$(tail -c 1 "$expected" | od -An -c | tr -d ' ')" = '\n' ] || fail "transcript file does not end with a newline"

# Runs the demo with the given environment changes and arguments; output in $work/out, $work/err.
run() {
    env "$@" >"$work/out" 2>"$work/err" </dev/null
}

# What the command interpreter says while it runs "pause" is its own, so
# these runs compare standard output only.
run "$demo"
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc, expected 0"
cmp -s "$work/out" "$expected" || { fail "output differs from the transcript"; diff "$expected" "$work/out" | head -20; }

run PICTURE_DEMO_NOISE=1 LANG=C "$demo" --help -x "more args" 42
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc with arguments, expected 0"
cmp -s "$work/out" "$expected" || fail "arguments or environment changed the output"

# A stand-in "pause" first on PATH: it must run, and only after the whole
# transcript has been written.
mkdir "$work/bin"
printf '#!/bin/sh\necho "<pause ran>"\n' >"$work/bin/pause"
chmod +x "$work/bin/pause"
run PATH="$work/bin:$PATH" "$demo"
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc with a stand-in pause, expected 0"
{ cat "$expected"; echo "<pause ran>"; } >"$work/with_marker"
cmp -s "$work/out" "$work/with_marker" || { fail "pause did not run after the whole transcript"; tail -3 "$work/out"; }
[ ! -s "$work/err" ] || { fail "the program wrote to standard error"; cat "$work/err"; }

[ "$failures" -eq 0 ] && echo "demo output matches the transcript"
exit "$failures"
