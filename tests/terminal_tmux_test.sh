#!/usr/bin/env bash
# The job board in a real terminal: a tmux window 50 columns wide whose
# TERM names 256 colours, the program's output read back from the pane. The
# table fits the window whatever COLUMNS says, and its colours are the
# nearest of the 256. Skipped (77) where tmux is missing.
# Usage: terminal_tmux_test.sh <job_board> <jobs.tsv>
set -eu
program=$1
input=$2
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
work=$(mktemp -d)
socket=$work/socket
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
tmux -S "$socket" -f /dev/null new-session -d -x 50 -y 30 \
    "env -u NO_COLOR -u FORCE_COLOR -u CLICOLOR_FORCE -u COLORTERM TERM=xterm-256color COLUMNS=200 \
     '$program' < '$input'; tmux -S '$socket' wait-for -S shown; sleep 60"
timeout 30 tmux -S "$socket" wait-for shown
tmux -S "$socket" capture-pane -p -e -J > "$work/pane"
# Lines the terminal wrapped are joined again, so that a row too wide shows.
tmux -S "$socket" capture-pane -p -J > "$work/text"
# The table's rows, the frame first: none wider than the window, the frame as wide.
grep -q '╭' "$work/text" || { echo "no table in the pane:"; cat "$work/text"; exit 1; }
widest=$(python3 -c 'import sys; print(max(len(l.rstrip("\n")) for l in open(sys.argv[1], encoding="utf-8")))' "$work/text")
frame=$(grep '╭' "$work/text" | python3 -c 'import sys; print(len(sys.stdin.readline().rstrip()))')
[ "$widest" -le 50 ] || { echo "a row is $widest columns in a window of 50"; cat "$work/text"; exit 1; }
[ "$frame" -gt 40 ] || { echo "the table is $frame columns, not fitted to 50"; cat "$work/text"; exit 1; }
# The colours as the terminal shows them: the 256's green of "passed".
grep -q $'\e\\[[0-9;]*38;5;41m' "$work/pane" || { echo "no 256-colour green in the pane:"; cat -v "$work/pane"; exit 1; }
echo "the table is $frame columns in a window of 50, its colours of the 256"
