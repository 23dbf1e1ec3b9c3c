#!/usr/bin/env python3
"""Compiles every C++ snippet of a Markdown file against the library and, where
the snippet is followed by a text block (with at most a line of prose between),
runs it and compares its output with that block, byte for byte.

A snippet without a main function is the body of one, after the library's
chief header and the standard headers a snippet uses to read and write text.

Usage: readme_snippets.py <markdown> <c++ compiler> <include dir> <library file> [compiler flags...]"""
import os
import re
import subprocess
import sys
import tempfile

PRELUDE = "".join(f"#include <{header}>\n" for header in (
    "picture/picture.h", "algorithm", "fstream", "iostream", "iterator", "sstream", "string", "string_view", "vector"))
FENCE = re.compile(r"^```(\w*)\n(.*?)^```\n", re.M | re.S)


def snippets(text):
    blocks = [(m.group(1), m.group(2), m.start(), m.end()) for m in FENCE.finditer(text)]
    for i, (lang, body, _, end) in enumerate(blocks):
        if lang != "cpp":
            continue
        expected = None
        if i + 1 < len(blocks) and blocks[i + 1][0] == "text":
            between = text[end:blocks[i + 1][2]].strip()
            if between.count("\n") < 1:
                expected = blocks[i + 1][1]
        yield text.count("\n", 0, end), body, expected


def main():
    markdown, cxx, include, library, *flags = sys.argv[1:]
    text = open(markdown, encoding="utf-8").read()
    failures = 0
    count = 0
    with tempfile.TemporaryDirectory() as work:
        for line, body, expected in snippets(text):
            count += 1
            source = body if "int main" in body else (PRELUDE + "\nint main()\n{\n" + body + "}\n")
            path = os.path.join(work, f"snippet{count}.cpp")
            program = os.path.join(work, f"snippet{count}")
            with open(path, "w", encoding="utf-8") as out:
                out.write(source)
            rpath = "-Wl,-rpath," + os.path.dirname(os.path.abspath(library))
            build = subprocess.run([cxx, "-std=c++17", *flags, "-I", include, path, library, rpath, "-o", program],
                                   capture_output=True, text=True)
            if build.returncode != 0:
                print(f"{markdown}:{line}: the snippet does not compile\n{build.stderr}")
                failures += 1
                continue
            if expected is None:
                continue
            run = subprocess.run([program], capture_output=True, text=True, stdin=subprocess.DEVNULL, cwd=work)
            if run.returncode != 0 or run.stdout != expected:
                print(f"{markdown}:{line}: the snippet printed\n{run.stdout}\ninstead of\n{expected}")
                failures += 1
    print(f"{count} snippets, {failures} failed")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
