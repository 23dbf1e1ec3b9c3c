#!/usr/bin/env python3
"""Turns picture_bench's JSON output (on standard input) into the README's
Markdown tables: each whole program beside the same program written by hand,
each shape beside writing its bytes, and the diagnostics that set each
operation beside its own plan (the walk, the search bound, the allocations
alone), all measured in the same run.
With --benchmark_repetitions, medians are used.

GetLine's search bound for reading every line, in the same run: units x unit +
bytes x printing's cost per byte, where the units are counted by the
benchmark (2 log2(height) + 8 a row, plus 2 for each string picture a row
crosses) and a unit is the larger of a dependent load from memory the size of
the picture's heap and a node visit of a walk of the same tree."""
import json
import sys

# The order in which picture_bench registers its shapes.
ORDER = ["demo", "demo_stacked_2000", "stack_left_100k", "stack_right_100k", "stack_left_1m",
         "framed_side_by_side_10k", "nested_frames_2000", "balanced_2^16"]
times = {}
counters = {}
handle = None
for row in json.load(sys.stdin)["benchmarks"]:
    name = row["name"]
    if row.get("run_type") == "aggregate" and row.get("aggregate_name") != "median":
        continue
    name = name.removesuffix("_median")
    op, kind, shape = name.split("/")
    if op in ("form", "table", "text", "program", "cycle"):
        times[(op, kind, shape)] = float(row["cpu_time"]) * (1000 if row.get("time_unit") == "us" else 1)
        if "batch" in row:
            counters[(op, kind, shape, "batch")] = float(row["batch"])
        continue
    if op == "compose":
        handle = float(row["cpu_time"])
        continue
    times[(op, kind, shape)] = float(row["cpu_time"])
    for counter in ("units", "steps", "bytes", "batch"):
        if counter in row:
            counters[(op, kind, shape, counter)] = float(row[counter])


def shapes():
    found = {shape for (op, _, shape) in times if op not in ("form", "table", "text", "program")}
    return [shape for shape in ORDER if shape in found] + sorted(found - set(ORDER))


def t(op, kind, shape):
    return times.get((op, kind, shape))


print("| shape | print (µs) | ÷ bytes | ÷ its walk | describe (µs) | ÷ bytes | ÷ its walk |")
print("|---|---:|---:|---:|---:|---:|---:|")
for shape in shapes():
    p, d = t("print", "picture", shape), t("describe", "picture", shape)
    if p is None or d is None:
        continue
    print(f"| {shape} | {p:.1f} | {p / t('print', 'bytes', shape):.1f} | {p / t('print', 'floor', shape):.2f} "
          f"| {d:.1f} | {d / t('describe', 'bytes', shape):.1f} | {d / t('describe', 'floor', shape):.2f} |")

print()
print("| shape | every GetLine (µs) | its search bound (µs) | ÷ bound | unit (ns) | ÷ print |")
print("|---|---:|---:|---:|---:|---:|")
for shape in shapes():
    g, p = t("getline", "picture", shape), t("print", "picture", shape)
    chase, visit = t("getline", "chase", shape), t("getline", "visit", shape)
    if None in (g, p, chase, visit):
        continue
    unit = max(chase / counters[("getline", "chase", shape, "steps")],
               visit / counters[("getline", "visit", shape, "steps")])
    floor = counters[("getline", "picture", shape, "units")] * unit + p
    print(f"| {shape} | {g:.0f} | {floor:.0f} | {g / floor:.2f} | {unit * 1000:.1f} | {g / p:.1f} |")

print()
print("| shape | every line through Lines() (µs) | print (µs) | reader (µs) | ÷ (print + reader) |")
print("|---|---:|---:|---:|---:|")
for shape in shapes():
    lines, p, reader = t("lines", "picture", shape), t("print", "picture", shape), t("lines", "reader", shape)
    if None in (lines, p, reader):
        continue
    print(f"| {shape} | {lines:.1f} | {p:.1f} | {reader:.1f} | {lines / (p + reader):.2f} |")

print()
print("| shape | build (µs) | ÷ its allocations alone | free (µs) | ÷ its frees alone |")
print("|---|---:|---:|---:|---:|")
for shape in shapes():
    b, f = t("build", "picture", shape), t("free", "picture", shape)
    if b is None or f is None:
        continue
    batch = counters.get(("build", "picture", shape, "batch"), 1)
    print(f"| {shape} | {b / batch:.1f} | {b / t('build', 'floor', shape):.2f} "
          f"| {f / batch:.1f} | {f / t('free', 'floor', shape):.2f} |")

forms = sorted({kind for (op, kind, _) in times if op == "form"})
if forms:
    print()
    print("| form | new (ns) | spelled out (ns) | ÷ |")
    print("|---|---:|---:|---:|")
    for kind in forms:
        new, old = t("form", kind, "new"), t("form", kind, "spelled_out")
        print(f"| {kind.replace('_', ' ')} | {new:.0f} | {old:.0f} | {new / old:.2f} |")

tables = sorted({shape for (op, kind, shape) in times if op == "table" and kind == "hand_made"})
if tables:
    print()
    print("| table | builder (ms) | by hand (ms) | ÷ |")
    print("|---|---:|---:|---:|")
    for shape in tables:
        b, h = t("table", "builder", shape), t("table", "hand_made", shape)
        print(f"| {shape} rows x 5 columns | {b / 1e6:.1f} | {h / 1e6:.1f} | {b / h:.2f} |")
        ruled = t("table", "builder_ruled", shape)
        if ruled is not None:
            print(f"| {shape} rows x 5 columns, row rules on | {ruled / 1e6:.1f} | | {ruled / b:.2f} of the same "
                  f"without |")
    pictures = t("table", "builder", "pictures_2_lines_10k")
    if pictures is not None:
        print(f"| 10k rows x 5 cells, each a 2-line picture | {pictures / 1e6:.1f} | | |")

texts = [("wrapped", "from_text", "10mb", "CPic::Wrapped(text, 72) ÷ CPic::FromText(text), 10 MB of paragraphs"),
         ("wrapped", "from_text_of_the_lines", "10mb", "CPic::Wrapped(text, 72) ÷ CPic::FromText of its lines"),
         ("fmt", "to_string", "5mb", "fmt::format(\"{}\", pic) ÷ pic.ToString(), 5 MB"),
         ("fmt_of_a_string", "to_string", "5mb", "fmt::format(\"{}\", text) of the same text ÷ pic.ToString()")]
if any(t("text", new, shape) is not None for new, _, shape, _ in texts):
    print()
    print("| text | ms | reference (ms) | ÷ |")
    print("|---|---:|---:|---:|")
    for new, ref, shape, label in texts:
        a, b = t("text", new, shape), t("text", ref, shape)
        if a is not None and b is not None:
            print(f"| {label} | {a / 1e6:.1f} | {b / 1e6:.1f} | {a / b:.2f} |")

programs = [("table_100k", "a 100,000 x 5 table, a header, two columns right-aligned"),
            ("table_ruled_100k", "the same with a rule between every two rows"),
            ("stack_framed_100k", "100,000 one-line pictures, Above(pictures), framed"),
            ("row_of_framed_10k", "10,000 framed 3-line pictures, Beside(pictures)")]
if any(t("program", "library", name) is not None for name, _ in programs):
    print()
    print("| whole program: build, ToString, drop | library (ms) | by hand (ms) | ÷ by hand | floor (ms) | ÷ floor |")
    print("|---|---:|---:|---:|---:|---:|")
    for name, label in programs:
        a, b, f = t("program", "library", name), t("program", "by_hand", name), t("program", "floor", name)
        if a is not None and b is not None:
            floor = f"| {f / 1e6:.1f} | {a / f:.2f} " if f is not None else "| | "
            print(f"| {label} | {a / 1e6:.1f} | {b / 1e6:.1f} | {a / b:.2f} {floor}|")

cycles = [shape for shape in ORDER if t("cycle", "picture", shape) is not None]
if cycles:
    print()
    print("| shape | full cycle (µs) | writing its bytes (µs) | ÷ bytes | build + ToString + free apart (µs) | ÷ apart |")
    print("|---|---:|---:|---:|---:|---:|")
    for shape in cycles:
        batch = counters.get(("cycle", "picture", shape, "batch"), 1)
        c, b = t("cycle", "picture", shape) / 1000 / batch, t("cycle", "bytes", shape) / 1000 / batch
        parts = [t("build", "picture", shape), t("free", "picture", shape), t("print", "picture", shape)]
        apart = ""
        if None not in parts:
            whole = parts[0] / batch + parts[1] / batch + parts[2]
            apart = f"| {whole:.1f} | {c / whole:.2f} "
        else:
            apart = "| | "
        print(f"| {shape} | {c:.1f} | {b:.1f} | {c / b:.1f} {apart}|")

if handle is not None:
    print()
    print(f"Copying and dropping a handle: {handle:.1f} ns.")
