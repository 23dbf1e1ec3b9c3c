#!/usr/bin/env python3
"""Times Python's tabulate (Debian: python3-tabulate, with python3-wcwidth
for display widths) on the rows bench/peer_rows writes: the full cycle of
the UTF-8 table benchmark, rows read in and laid out with light borders
(simple_grid where this tabulate has it, else the nearest grid), the text
made, dropped; the median of five runs in milliseconds.

Usage: build/release/bench/peer_rows | python3 bench/peer_tabulate.py"""
import statistics
import sys
import time

import tabulate

tabulate.WIDE_CHARS_MODE = True
lines = sys.stdin.read().splitlines()
header = lines[0].split("\t")
rows = [line.split("\t") for line in lines[1:]]
fmt = "simple_grid" if "simple_grid" in tabulate.tabulate_formats else "grid"
times = []
for _ in range(5):
    start = time.perf_counter()
    text = tabulate.tabulate(rows, headers=header, tablefmt=fmt, colalign=("right", "left", "right", "left", "left"))
    del text
    times.append((time.perf_counter() - start) * 1000)
print(f"tabulate {tabulate.__version__} ({fmt}): {statistics.median(times):.0f} ms, median of 5")
