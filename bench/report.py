#!/usr/bin/env python3
"""Turns picture_bench's CSV output (on standard input) into a Markdown table:
each operation's time beside its floor and beside writing its bytes in one
call, all from the same run. With --benchmark_repetitions, medians are used."""
import csv
import sys

# The order in which picture_bench registers its shapes.
ORDER = ["demo", "demo_stacked_2000", "stack_left_100k", "stack_right_100k", "stack_left_1m",
         "framed_side_by_side_10k", "nested_frames_2000", "balanced_2^16"]
rows = {}
compose = {}
for row in csv.DictReader(line for line in sys.stdin if not line.startswith("***")):
    name = row["name"].strip('"')
    if name.endswith(("_mean", "_stddev", "_cv")):
        continue
    name = name.removesuffix("_median")
    op, kind, shape = name.split("/")
    if op == "compose":
        compose[(kind, shape)] = float(row["cpu_time"])
        continue
    rows.setdefault(shape, {})[(op, kind)] = float(row["cpu_time"])

print("| shape | print (µs) | ÷ floor | ÷ bytes | describe (µs) | ÷ floor | ÷ bytes | every GetLine (µs) | ÷ print |")
print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
def place(shape):
    return ORDER.index(shape) if shape in ORDER else len(ORDER)


for shape, t in sorted(rows.items(), key=lambda item: place(item[0])):
    p, d, g = t[("print", "picture")], t[("describe", "picture")], t[("getline", "picture")]
    print(f"| {shape} | {p:.1f} | {p / t[('print', 'floor')]:.2f} | {p / t[('print', 'bytes')]:.1f} "
          f"| {d:.1f} | {d / t[('describe', 'floor')]:.2f} | {d / t[('describe', 'bytes')]:.1f} "
          f"| {g:.0f} | {g / p:.1f} |")

print()
print("| composing | time |")
print("|---|---:|")
for (kind, shape), t in sorted(compose.items(), key=lambda item: (item[0][0] != "copy_and_drop", place(item[0][1]))):
    unit = "ns" if kind == "copy_and_drop" else "µs"
    print(f"| {kind.replace('_', ' ')} {shape} | {t:.1f} {unit} |")
