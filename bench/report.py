#!/usr/bin/env python3
"""Turns picture_bench's CSV output (on standard input) into a Markdown table:
each case's time beside its prepared-buffer baseline from the same run. With
--benchmark_repetitions, the medians are used."""
import csv
import sys

rows = {}
for row in csv.DictReader(line for line in sys.stdin if not line.startswith("***")):
    name = row["name"].strip('"')
    if "_" in name.rsplit("/", 1)[-1]:
        name, aggregate = name.rsplit("_", 1)
        if aggregate != "median":
            continue
    op, shape, kind = name.split("/")
    rows.setdefault((op, shape), {})[kind] = row

print("| operation | shape | bytes | time (µs) | baseline (µs) | bytes/s | ratio |")
print("|---|---|---:|---:|---:|---:|---:|")
for (op, shape), kinds in rows.items():
    picture, baseline = kinds["picture"], kinds["baseline"]
    t, b = float(picture["cpu_time"]), float(baseline["cpu_time"])
    rate = float(picture["bytes_per_second"])
    print(f"| {op} | {shape} | {int(float(picture['bytes']))} | {t:.1f} | {b:.1f} | {rate / 1e6:.0f} M | {t / b:.1f} |")
